# Included from this folder's CMakeLists.txt.
tesk_add_test(test_pictures test_pictures.cpp LIBS platform_pictures)
