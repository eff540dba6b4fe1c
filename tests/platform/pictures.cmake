# Included from this folder's CMakeLists.txt.
find_package(Qt6 REQUIRED COMPONENTS Svg)
tesk_add_test(test_pictures test_pictures.cpp LIBS platform_pictures Qt6::Svg)
