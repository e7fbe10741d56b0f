; The setup of Vexmira. Built by scripts/release.sh:
;   makensis -DVERSION=1.0.0 -DEXE=<vexmira.exe> -DICON=<vexmira.ico> -DOUTFILE=<setup.exe>
;     -DPRODUCT=... -DCOMPANY=... installer/vexmira.nsi
; By default for the user alone, without administrator rights: everything goes under
; the user's profile and HKCU. /ALLUSERS installs for every user of the machine:
; %ProgramFiles%, HKLM and the all-users Start menu; /AUTOSTART with it (or the box
; on the finish page) adds the machine's start-with-Windows value.
; Exit codes (also in silent mode, /S): 0 done, 1 cancelled, 2 refused (see the
; message or the README), 3 Vexmira kept running, 740 /ALLUSERS without
; administrator rights (as ERROR_ELEVATION_REQUIRED, which deployment tools know).
; -DACCOUNT_TYPE=User builds a setup that takes its user for one without
; administrator rights, for the tests: Wine answers Admin for everyone.
Unicode true
Target amd64-unicode
ManifestDPIAware true
RequestExecutionLevel user
SetCompressor /SOLID lzma
CRCCheck force

!include "MUI2.nsh"
!include "FileFunc.nsh"
!include "LogicLib.nsh"

!define UNINSTALL_KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\Vexmira"
!define SETTINGS_KEY "Software\VB and VBA Program Settings\vexmira"
!define RUN_KEY "Software\Microsoft\Windows\CurrentVersion\Run"
!define RUN_VALUE "Vexmira"
; The running copy's window: top-level, or message-only (HWND_MESSAGE) for
; copies of versions before it got a window of its own.
!define SESSION_CLASS "Vexmira.Session"
!define MESSAGE_WINDOWS -3
!define PER_USER_FOLDER "$LOCALAPPDATA\Programs\Vexmira"
!define ELEVATION_REQUIRED 740

Name "${PRODUCT}"
OutFile "${OUTFILE}"
InstallDir "${PER_USER_FOLDER}"
BrandingText "${PRODUCT} ${VERSION}"
Icon "${ICON}"
UninstallIcon "${ICON}"
ShowInstDetails nevershow
ShowUninstDetails nevershow

VIProductVersion "${VERSION}.0"
VIAddVersionKey "ProductName" "${PRODUCT}"
VIAddVersionKey "CompanyName" "${COMPANY}"
VIAddVersionKey "FileDescription" "${PRODUCT} setup"
VIAddVersionKey "FileVersion" "${VERSION}"
VIAddVersionKey "ProductVersion" "${VERSION}"
VIAddVersionKey "LegalCopyright" "${COPYRIGHT}"

!define MUI_ICON "${ICON}"
!define MUI_UNICON "${ICON}"
!define MUI_ABORTWARNING
!define MUI_FINISHPAGE_RUN "$INSTDIR\vexmira.exe"
!define MUI_FINISHPAGE_RUN_TEXT "$(START_NOW)"
; Offered only when installing for every user; the program's own box covers one user.
!define MUI_FINISHPAGE_SHOWREADME ""
!define MUI_FINISHPAGE_SHOWREADME_TEXT "$(START_FOR_EVERY_USER)"
!define MUI_FINISHPAGE_SHOWREADME_NOTCHECKED
!define MUI_FINISHPAGE_SHOWREADME_FUNCTION AddMachineRunValue
!define MUI_PAGE_CUSTOMFUNCTION_SHOW ShowFinishPage
!insertmacro MUI_PAGE_INSTFILES
!insertmacro MUI_PAGE_FINISH
!define MUI_COMPONENTSPAGE_TEXT_TOP "$(REMOVAL_INTRO)"
!insertmacro MUI_UNPAGE_COMPONENTS
!insertmacro MUI_UNPAGE_INSTFILES
; Each language's texts, MUI's own and ours, in one file. The setup speaks the
; language of the system's user interface, without asking; English, the first,
; where it has none of it.
!include "languages/en.nsh"
!include "languages/de.nsh"
!include "languages/fr.nsh"
!include "languages/es.nsh"
!include "languages/it.nsh"
!include "languages/pt-BR.nsh"
!include "languages/pl.nsh"
!include "languages/ja.nsh"

Var WasRunning
Var AllUsers   ; 1: installed, or being removed, for every user of the machine
Var AutoStart  ; 1: /AUTOSTART given

; Quits with ${ELEVATION_REQUIRED} unless the user is an administrator, before anything is changed;
; MESSAGE names the text that says so.
!macro RequireAdministrator MESSAGE
  UserInfo::GetAccountType
  Pop $1
  !ifdef ACCOUNT_TYPE
    StrCpy $1 "${ACCOUNT_TYPE}"
  !endif
  ${If} $1 != "Admin"
    MessageBox MB_OK|MB_ICONSTOP "$(${MESSAGE})" /SD IDOK
    SetErrorLevel ${ELEVATION_REQUIRED}
    Quit
  ${EndIf}
!macroend

; Removes a start-with-Windows value only when it starts this installation's copy:
; the other installation, or a portable copy, keeps its own.
!macro DeleteOwnRunValue ROOT KEY
  ReadRegStr $1 ${ROOT} "${KEY}" "${RUN_VALUE}"
  ${If} $1 == '"$INSTDIR\vexmira.exe"'
  ${OrIf} $1 == "$INSTDIR\vexmira.exe"
    DeleteRegValue ${ROOT} "${KEY}" "${RUN_VALUE}"
  ${EndIf}
!macroend

; Ends a running copy through `vexmira.exe --exit`, which returns once it has
; ended; sets $0 to that exit code (0 also when none runs).
!macro EndRunningCopy EXE
  StrCpy $0 0
  FindWindow $1 "${SESSION_CLASS}"
  ${If} $1 = 0
    ; A copy of an earlier version listens on a message-only window.
    FindWindow $1 "${SESSION_CLASS}" "" ${MESSAGE_WINDOWS}
  ${EndIf}
  ${If} $1 <> 0
    StrCpy $WasRunning 1
    ExecWait '"${EXE}" --exit' $0
  ${EndIf}
!macroend

; Deletes the program file. A copy that has just ended may still hold it for a
; moment (its end was seen before its process was gone): up to 5 s are given.
!macro RemoveProgramFile FILE
  StrCpy $3 0
  ${Do}
    Delete "${FILE}"
    ${IfNot} ${FileExists} "${FILE}"
    ${OrIf} $3 >= 50
      ${ExitDo}
    ${EndIf}
    IntOp $3 $3 + 1
    Sleep 100
  ${Loop}
!macroend

Section "Vexmira" Install
  SectionIn RO
  StrCpy $WasRunning 0
  ; The new program ends the old one, so even a damaged old copy is asked properly.
  InitPluginsDir
  SetOutPath "$PLUGINSDIR"
  File "/oname=$PLUGINSDIR\vexmira.exe" "${EXE}"
  !insertmacro EndRunningCopy "$PLUGINSDIR\vexmira.exe"
  ${If} $0 <> 0
    MessageBox MB_OK|MB_ICONSTOP "$(STILL_RUNNING_SETUP)" /SD IDOK
    SetErrorLevel 3
    Quit
  ${EndIf}

  ; Try the folder before anything is written, so a refusal leaves nothing behind.
  ${IfNot} ${FileExists} "$INSTDIR\*.*"
    StrCpy $2 1  ; made by this setup: removed again on failure
  ${Else}
    StrCpy $2 0
  ${EndIf}
  ClearErrors
  CreateDirectory "$INSTDIR"
  FileOpen $3 "$INSTDIR\vexmira.setup-test" w
  ${If} ${Errors}
    MessageBox MB_OK|MB_ICONSTOP "$(FOLDER_NOT_WRITABLE)" /SD IDOK
    ${If} $2 == 1
      RMDir "$INSTDIR"
    ${EndIf}
    SetErrorLevel 2
    Quit
  ${EndIf}
  FileClose $3
  Delete "$INSTDIR\vexmira.setup-test"

  SetOutPath "$INSTDIR"
  !insertmacro RemoveProgramFile "$INSTDIR\vexmira.exe"
  ClearErrors
  File "/oname=$INSTDIR\vexmira.exe" "${EXE}"
  WriteUninstaller "$INSTDIR\uninstall.exe"
  ${If} ${Errors}
    MessageBox MB_OK|MB_ICONSTOP "$(FILES_NOT_WRITTEN)" /SD IDOK
    SetErrorLevel 2
    Quit
  ${EndIf}

  CreateShortcut "$SMPROGRAMS\Vexmira.lnk" "$INSTDIR\vexmira.exe" "" "$INSTDIR\vexmira.exe" 0

  WriteRegStr SHCTX "${UNINSTALL_KEY}" "DisplayName" "${PRODUCT}"
  WriteRegStr SHCTX "${UNINSTALL_KEY}" "DisplayVersion" "${VERSION}"
  WriteRegStr SHCTX "${UNINSTALL_KEY}" "Publisher" "${COMPANY}"
  WriteRegStr SHCTX "${UNINSTALL_KEY}" "DisplayIcon" "$INSTDIR\vexmira.exe,0"
  WriteRegStr SHCTX "${UNINSTALL_KEY}" "InstallLocation" "$INSTDIR"
  WriteRegStr SHCTX "${UNINSTALL_KEY}" "UninstallString" '"$INSTDIR\uninstall.exe"'
  WriteRegStr SHCTX "${UNINSTALL_KEY}" "QuietUninstallString" '"$INSTDIR\uninstall.exe" /S'
  WriteRegDWORD SHCTX "${UNINSTALL_KEY}" "NoModify" 1
  WriteRegDWORD SHCTX "${UNINSTALL_KEY}" "NoRepair" 1
  ${GetSize} "$INSTDIR" "/S=0K" $4 $5 $6
  WriteRegDWORD SHCTX "${UNINSTALL_KEY}" "EstimatedSize" $4
  ${If} $AutoStart == 1
    Call AddMachineRunValue
  ${EndIf}

  ; A copy that ran before an upgrade runs again after it; otherwise the finish page offers it.
  ${If} $WasRunning == 1
  ${AndIf} ${Silent}
    Exec '"$INSTDIR\vexmira.exe"'
  ${EndIf}
SectionEnd

Section "-un.Vexmira" UninstallProgram
  StrCpy $WasRunning 0
  ${If} ${FileExists} "$INSTDIR\vexmira.exe"
    !insertmacro EndRunningCopy "$INSTDIR\vexmira.exe"
    ${If} $0 <> 0
      MessageBox MB_OK|MB_ICONSTOP "$(STILL_RUNNING_UNINSTALL)" /SD IDOK
      SetErrorLevel 3
      Quit
    ${EndIf}
  ${EndIf}

  !insertmacro RemoveProgramFile "$INSTDIR\vexmira.exe"
  Delete "$INSTDIR\uninstall.exe"
  RMDir "$INSTDIR"  ; only when empty: files the user put there stay
  Delete "$SMPROGRAMS\Vexmira.lnk"  ; the all-users one for a machine-wide install
  DeleteRegKey SHCTX "${UNINSTALL_KEY}"
  ; The start-with-Windows values of this copy: the user's own, the machine's where
  ; allowed, and the machine's parked one.
  !insertmacro DeleteOwnRunValue HKCU "${RUN_KEY}"
  !insertmacro DeleteOwnRunValue HKLM "${RUN_KEY}"
  !insertmacro DeleteOwnRunValue HKLM "${RUN_KEY}-"
SectionEnd

Section /o "un.$(REMOVE_SETTINGS)" UninstallSettings
  SetShellVarContext current  ; the user's own log folder, even after a machine-wide removal
  DeleteRegKey HKCU "${SETTINGS_KEY}"
  RMDir /r "$LOCALAPPDATA\Vexmira"  ; the log files
SectionEnd

Function .onInit
  StrCpy $AllUsers 0
  StrCpy $AutoStart 0
  ${GetParameters} $0
  ClearErrors
  ${GetOptions} $0 "/ALLUSERS" $1
  ${IfNot} ${Errors}
    !insertmacro RequireAdministrator INSTALL_NEEDS_ADMINISTRATOR
    StrCpy $AllUsers 1
    ClearErrors
    ${GetOptions} $0 "/AUTOSTART" $1
    ${IfNot} ${Errors}
      StrCpy $AutoStart 1
    ${EndIf}
    ; A folder given with /D= stays; the per-user default becomes the machine's.
    ${If} $INSTDIR == "${PER_USER_FOLDER}"
      StrCpy $INSTDIR "$PROGRAMFILES64\Vexmira"
    ${EndIf}
    SetShellVarContext all
  ${EndIf}
FunctionEnd

Function ShowFinishPage
  ${If} $AllUsers != 1
    ShowWindow $mui.FinishPage.ShowReadme ${SW_HIDE}
  ${EndIf}
FunctionEnd

; The value the program's own box writes for the machine: its name and the quoted path.
Function AddMachineRunValue
  WriteRegStr HKLM "${RUN_KEY}" "${RUN_VALUE}" '"$INSTDIR\vexmira.exe"'
  !insertmacro DeleteOwnRunValue HKLM "${RUN_KEY}-"
FunctionEnd

Function un.onInit
  ; The machine-wide installation is the one HKLM names; the folder tells them apart.
  StrCpy $AllUsers 0
  ReadRegStr $0 HKLM "${UNINSTALL_KEY}" "InstallLocation"
  ${If} $0 != ""
  ${AndIf} $0 == $INSTDIR
    !insertmacro RequireAdministrator REMOVAL_NEEDS_ADMINISTRATOR
    StrCpy $AllUsers 1
    SetShellVarContext all
  ${EndIf}

  ; /PURGE: the silent way to tick "Remove my settings".
  ${GetParameters} $0
  ClearErrors
  ${GetOptions} $0 "/PURGE" $1
  ${IfNot} ${Errors}
    SectionSetFlags ${UninstallSettings} ${SF_SELECTED}
  ${EndIf}
FunctionEnd
