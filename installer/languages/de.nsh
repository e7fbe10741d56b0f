; The setup's texts in German.
; A translation of the setup is one file like this: copy en.nsh, put the language's
; name as MUI knows it on the MUI_LANGUAGE line and its LANG_ constant on the next,
; translate each text, and add an !include of the file to vexmira.nsi.
; scripts/check-setup-languages.py says what a file lacks. Saved as UTF-8 with a BOM.
; $\r$\n breaks a line; $INSTDIR is the folder; keep both as they are.
!insertmacro MUI_LANGUAGE "German"
!define /redef TEXTS ${LANG_GERMAN}

LangString START_NOW ${TEXTS} "Vexmira jetzt starten"
LangString START_FOR_EVERY_USER ${TEXTS} "Vexmira für alle Benutzer mit Windows starten"
LangString REMOVAL_INTRO ${TEXTS} "Vexmira wird entfernt. Ihre Einstellungen bleiben erhalten, wenn Sie das Kontrollkästchen nicht aktivieren."
LangString REMOVE_SETTINGS ${TEXTS} "Einstellungen entfernen"
LangString INSTALL_NEEDS_ADMINISTRATOR ${TEXTS} "Zum Installieren von Vexmira für alle Benutzer dieses Computers sind Administratorrechte erforderlich.$\r$\nFühren Sie das Setup erneut als Administrator aus. Es wurde nichts geändert."
LangString REMOVAL_NEEDS_ADMINISTRATOR ${TEXTS} "Zum Entfernen von Vexmira für alle Benutzer dieses Computers sind Administratorrechte erforderlich.$\r$\nFühren Sie die Deinstallation erneut als Administrator aus. Es wurde nichts geändert."
LangString STILL_RUNNING_SETUP ${TEXTS} "Vexmira wird noch ausgeführt und wurde nicht beendet.$\r$\nBeenden Sie Vexmira über „Beenden“ im Menü des Infobereichssymbols, und führen Sie dieses Setup dann erneut aus. Es wurde nichts geändert."
LangString STILL_RUNNING_UNINSTALL ${TEXTS} "Vexmira wird noch ausgeführt und wurde nicht beendet.$\r$\nBeenden Sie Vexmira über „Beenden“ im Menü des Infobereichssymbols, und starten Sie die Deinstallation dann erneut. Es wurde nichts entfernt."
LangString FOLDER_NOT_WRITABLE ${TEXTS} "Vexmira kann nicht installiert werden in$\r$\n$INSTDIR$\r$\nda in diesen Ordner nicht geschrieben werden kann. Es wurde nichts geändert."
LangString FILES_NOT_WRITTEN ${TEXTS} "Die Dateien von Vexmira konnten nicht in $INSTDIR geschrieben werden. Führen Sie dieses Setup erneut aus."
