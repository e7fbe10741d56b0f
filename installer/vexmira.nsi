; The per-user setup of Vexmira. Built by scripts/release.sh:
;   makensis -DVERSION=1.0.0 -DEXE=<vexmira.exe> -DICON=<vexmira.ico> -DOUTFILE=<setup.exe>
;     -DPRODUCT=... -DCOMPANY=... installer/vexmira.nsi
; No administrator rights: everything goes under the user's profile and HKCU.
; Exit codes (also in silent mode, /S): 0 done, 1 cancelled, 2 refused (see the
; message or the README), 3 Vexmira kept running.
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

Name "${PRODUCT}"
OutFile "${OUTFILE}"
InstallDir "$LOCALAPPDATA\Programs\Vexmira"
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
!define MUI_FINISHPAGE_RUN_TEXT "Start Vexmira now"
!insertmacro MUI_PAGE_INSTFILES
!insertmacro MUI_PAGE_FINISH
!define MUI_COMPONENTSPAGE_TEXT_TOP "Vexmira will be removed. Your settings stay unless you tick the box."
!insertmacro MUI_UNPAGE_COMPONENTS
!insertmacro MUI_UNPAGE_INSTFILES
!insertmacro MUI_LANGUAGE "English"

Var WasRunning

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

Section "Vexmira" Install
  SectionIn RO
  StrCpy $WasRunning 0
  ; The new program ends the old one, so even a damaged old copy is asked properly.
  InitPluginsDir
  SetOutPath "$PLUGINSDIR"
  File "/oname=$PLUGINSDIR\vexmira.exe" "${EXE}"
  !insertmacro EndRunningCopy "$PLUGINSDIR\vexmira.exe"
  ${If} $0 <> 0
    MessageBox MB_OK|MB_ICONSTOP "Vexmira is still running and did not end.$\r$\nEnd it with Exit in its tray menu, then run this setup again. Nothing was changed." /SD IDOK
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
    MessageBox MB_OK|MB_ICONSTOP "Vexmira cannot be installed to$\r$\n$INSTDIR$\r$\nbecause that folder cannot be written. Nothing was changed." /SD IDOK
    ${If} $2 == 1
      RMDir "$INSTDIR"
    ${EndIf}
    SetErrorLevel 2
    Quit
  ${EndIf}
  FileClose $3
  Delete "$INSTDIR\vexmira.setup-test"

  SetOutPath "$INSTDIR"
  ClearErrors
  File "/oname=$INSTDIR\vexmira.exe" "${EXE}"
  WriteUninstaller "$INSTDIR\uninstall.exe"
  ${If} ${Errors}
    MessageBox MB_OK|MB_ICONSTOP "Vexmira's files could not be written to $INSTDIR. Run this setup again." /SD IDOK
    SetErrorLevel 2
    Quit
  ${EndIf}

  SetShellVarContext current
  CreateShortcut "$SMPROGRAMS\Vexmira.lnk" "$INSTDIR\vexmira.exe" "" "$INSTDIR\vexmira.exe" 0

  WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayName" "${PRODUCT}"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayVersion" "${VERSION}"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "Publisher" "${COMPANY}"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayIcon" "$INSTDIR\vexmira.exe,0"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "InstallLocation" "$INSTDIR"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "UninstallString" '"$INSTDIR\uninstall.exe"'
  WriteRegStr HKCU "${UNINSTALL_KEY}" "QuietUninstallString" '"$INSTDIR\uninstall.exe" /S'
  WriteRegDWORD HKCU "${UNINSTALL_KEY}" "NoModify" 1
  WriteRegDWORD HKCU "${UNINSTALL_KEY}" "NoRepair" 1
  ${GetSize} "$INSTDIR" "/S=0K" $4 $5 $6
  WriteRegDWORD HKCU "${UNINSTALL_KEY}" "EstimatedSize" $4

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
      MessageBox MB_OK|MB_ICONSTOP "Vexmira is still running and did not end.$\r$\nEnd it with Exit in its tray menu, then uninstall again. Nothing was removed." /SD IDOK
      SetErrorLevel 3
      Quit
    ${EndIf}
  ${EndIf}

  Delete "$INSTDIR\vexmira.exe"
  Delete "$INSTDIR\uninstall.exe"
  RMDir "$INSTDIR"  ; only when empty: files the user put there stay
  SetShellVarContext current
  Delete "$SMPROGRAMS\Vexmira.lnk"
  DeleteRegKey HKCU "${UNINSTALL_KEY}"
  ; The start-with-Windows values the program made; the machine-wide ones where allowed.
  DeleteRegValue HKCU "${RUN_KEY}" "${RUN_VALUE}"
  DeleteRegValue HKLM "${RUN_KEY}" "${RUN_VALUE}"
  DeleteRegValue HKLM "${RUN_KEY}-" "${RUN_VALUE}"
SectionEnd

Section /o "un.Remove my settings" UninstallSettings
  DeleteRegKey HKCU "${SETTINGS_KEY}"
  RMDir /r "$LOCALAPPDATA\Vexmira"  ; the log files
SectionEnd

Function un.onInit
  ; /PURGE: the silent way to tick "Remove my settings".
  ${GetParameters} $0
  ClearErrors
  ${GetOptions} $0 "/PURGE" $1
  ${IfNot} ${Errors}
    SectionSetFlags ${UninstallSettings} ${SF_SELECTED}
  ${EndIf}
FunctionEnd
