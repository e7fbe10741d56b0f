; The setup's texts in English, the language of a system whose own it does not speak.
; A translation of the setup is one file like this: copy en.nsh, put the language's
; name as MUI knows it on the MUI_LANGUAGE line and its LANG_ constant on the next,
; translate each text, and add an !include of the file to vexmira.nsi.
; scripts/check-setup-languages.py says what a file lacks. Saved as UTF-8 with a BOM.
; $\r$\n breaks a line; $INSTDIR is the folder; keep both as they are.
!insertmacro MUI_LANGUAGE "English"
!define /redef TEXTS ${LANG_ENGLISH}

LangString START_NOW ${TEXTS} "Start Vexmira now"
LangString START_FOR_EVERY_USER ${TEXTS} "Start Vexmira with Windows for every user"
LangString REMOVAL_INTRO ${TEXTS} "Vexmira will be removed. Your settings stay unless you tick the box."
LangString REMOVE_SETTINGS ${TEXTS} "Remove my settings"
LangString INSTALL_NEEDS_ADMINISTRATOR ${TEXTS} "Installing Vexmira for every user of this computer needs administrator rights.$\r$\nRun it again as an administrator. Nothing was changed."
LangString REMOVAL_NEEDS_ADMINISTRATOR ${TEXTS} "Removing Vexmira for every user of this computer needs administrator rights.$\r$\nRun it again as an administrator. Nothing was changed."
LangString STILL_RUNNING_SETUP ${TEXTS} "Vexmira is still running and did not end.$\r$\nEnd it with Exit in its tray menu, then run this setup again. Nothing was changed."
LangString STILL_RUNNING_UNINSTALL ${TEXTS} "Vexmira is still running and did not end.$\r$\nEnd it with Exit in its tray menu, then uninstall again. Nothing was removed."
LangString FOLDER_NOT_WRITABLE ${TEXTS} "Vexmira cannot be installed to$\r$\n$INSTDIR$\r$\nbecause that folder cannot be written. Nothing was changed."
LangString FILES_NOT_WRITTEN ${TEXTS} "Vexmira's files could not be written to $INSTDIR. Run this setup again."
