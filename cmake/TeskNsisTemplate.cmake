# Makes CPack's NSIS installer script, as this CMake has it, into the one the
# Tesk installer is made from, in DIR (for CPACK_MODULE_PATH):
# - the uninstall entry's NoModify and NoRepair are numbers (REG_DWORD), as
#   Windows reads them, and the entry says where the program is and how much
#   room it takes (InstallLocation, EstimatedSize in KB);
# - the window is titled "Tesk Setup" and "Tesk Uninstall": each page of the
#   Modern UI adds a blank subtitle (" ") to the title, which the page's show
#   function takes off again, and the uninstaller's last page says
#   ": Completed" as NSIS's own pages do;
# - the branding line is CPACK_NSIS_BRANDING_TEXT as it stands: this CMake
#   would trim it with /TRIMLEFT, which the Linux makensis refuses.
# Each change names the text it replaces, so that a CMake whose script reads
# otherwise stops the configuring instead of making another installer.
function(tesk_nsis_replace old new)
  string(FIND "${script}" "${old}" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "${template} has no \"${old}\"; cmake/TeskNsisTemplate.cmake needs updating")
  endif()
  string(REPLACE "${old}" "${new}" script "${script}")
  set(script "${script}" PARENT_SCOPE)
endfunction()

function(tesk_nsis_template dir)
  set(template "${CMAKE_ROOT}/Modules/Internal/CPack/NSIS.template.in")
  file(READ "${template}" script)
  set(key [=[Software\Microsoft\Windows\CurrentVersion\Uninstall\@CPACK_PACKAGE_INSTALL_REGISTRY_KEY@]=])

  tesk_nsis_replace([=[
  Push "NoRepair"
  Push "1"
  Call ConditionalAddToRegistry
]=] "
  WriteRegDWORD SHCTX \"${key}\" \"NoRepair\" 1
  WriteRegStr SHCTX \"${key}\" \"InstallLocation\" \"$INSTDIR\"
  \${GetSize} \"$INSTDIR\" \"/S=0K\" $0 $1 $2
  IntFmt $0 \"0x%08X\" $0
  WriteRegDWORD SHCTX \"${key}\" \"EstimatedSize\" \"$0\"
")
  tesk_nsis_replace([=[
  Push "NoModify"
  Push "1"
  Call ConditionalAddToRegistry
]=] "
  WriteRegDWORD SHCTX \"${key}\" \"NoModify\" 1
")
  tesk_nsis_replace([=[  !include "MUI.nsh"
]=] [=[  !include "MUI.nsh"
  !include "FileFunc.nsh"
]=])

  tesk_nsis_replace("@CPACK_NSIS_BRANDING_TEXT_CODE@" [=[BrandingText "@CPACK_NSIS_BRANDING_TEXT@"]=])

  # The pages' titles.
  foreach(page IN ITEMS "MUI_PAGE_WELCOME" "MUI_PAGE_DIRECTORY" "MUI_PAGE_STARTMENU" "MUI_PAGE_INSTFILES"
                        "MUI_PAGE_FINISH")
    tesk_nsis_replace("  !insertmacro ${page}" "  !define MUI_PAGE_CUSTOMFUNCTION_SHOW tesk.Title\n  !insertmacro ${page}")
  endforeach()
  tesk_nsis_replace("  @CPACK_NSIS_LICENSE_PAGE@"
               "  !define MUI_PAGE_CUSTOMFUNCTION_SHOW tesk.Title\n  @CPACK_NSIS_LICENSE_PAGE@")
  foreach(page IN ITEMS "MUI_UNPAGE_CONFIRM" "MUI_UNPAGE_INSTFILES")
    tesk_nsis_replace("  !insertmacro ${page}\n" "  !define MUI_PAGE_CUSTOMFUNCTION_SHOW un.tesk.Title\n  !insertmacro ${page}\n")
  endforeach()
  string(APPEND script [=[

;--------------------------------
; The window's title without the blank subtitle the Modern UI's pages add.
Function tesk.Title
  SendMessage $HWNDPARENT ${WM_SETTEXT} 0 "STR:$(^SetupCaption)"
FunctionEnd
Function un.tesk.Title
  SendMessage $HWNDPARENT ${WM_SETTEXT} 0 "STR:$(^UninstallCaption)"
FunctionEnd
UninstallSubCaption 2 ": Completed"
]=])
  file(WRITE "${dir}/NSIS.template.in" "${script}")
endfunction()
