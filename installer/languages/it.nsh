; The setup's texts in Italian.
; A translation of the setup is one file like this: copy en.nsh, put the language's
; name as MUI knows it on the MUI_LANGUAGE line and its LANG_ constant on the next,
; translate each text, and add an !include of the file to vexmira.nsi.
; scripts/check-setup-languages.py says what a file lacks. Saved as UTF-8 with a BOM.
; $\r$\n breaks a line; $INSTDIR is the folder; keep both as they are.
!insertmacro MUI_LANGUAGE "Italian"
!define /redef TEXTS ${LANG_ITALIAN}

LangString START_NOW ${TEXTS} "Avvia Vexmira ora"
LangString START_FOR_EVERY_USER ${TEXTS} "Avvia Vexmira con Windows per tutti gli utenti"
LangString REMOVAL_INTRO ${TEXTS} "Vexmira verrà disinstallato. Le impostazioni vengono mantenute, a meno che non si selezioni la casella."
LangString REMOVE_SETTINGS ${TEXTS} "Rimuovi impostazioni"
LangString INSTALL_NEEDS_ADMINISTRATOR ${TEXTS} "Per installare Vexmira per tutti gli utenti di questo computer sono necessari i diritti di amministratore.$\r$\nEseguirlo di nuovo come amministratore. Non è stato modificato nulla."
LangString REMOVAL_NEEDS_ADMINISTRATOR ${TEXTS} "Per disinstallare Vexmira per tutti gli utenti di questo computer sono necessari i diritti di amministratore.$\r$\nEseguirlo di nuovo come amministratore. Non è stato modificato nulla."
LangString STILL_RUNNING_SETUP ${TEXTS} "Vexmira è ancora in esecuzione e non è stato chiuso.$\r$\nChiuderlo con Esci nel menu della sua icona nell'area di notifica, quindi eseguire di nuovo questo programma di installazione. Non è stato modificato nulla."
LangString STILL_RUNNING_UNINSTALL ${TEXTS} "Vexmira è ancora in esecuzione e non è stato chiuso.$\r$\nChiuderlo con Esci nel menu della sua icona nell'area di notifica, quindi ripetere la disinstallazione. Non è stato rimosso nulla."
LangString FOLDER_NOT_WRITABLE ${TEXTS} "Impossibile installare Vexmira in$\r$\n$INSTDIR$\r$\nperché non è possibile scrivere in questa cartella. Non è stato modificato nulla."
LangString FILES_NOT_WRITTEN ${TEXTS} "Impossibile scrivere i file di Vexmira in $INSTDIR. Eseguire di nuovo questo programma di installazione."
