; The setup's texts in Polish.
; A translation of the setup is one file like this: copy en.nsh, put the language's
; name as MUI knows it on the MUI_LANGUAGE line and its LANG_ constant on the next,
; translate each text, and add an !include of the file to vexmira.nsi.
; scripts/check-setup-languages.py says what a file lacks. Saved as UTF-8 with a BOM.
; $\r$\n breaks a line; $INSTDIR is the folder; keep both as they are.
!insertmacro MUI_LANGUAGE "Polish"
!define /redef TEXTS ${LANG_POLISH}

LangString START_NOW ${TEXTS} "Uruchom teraz program Vexmira"
LangString START_FOR_EVERY_USER ${TEXTS} "Uruchamiaj z systemem Windows dla wszystkich"
LangString REMOVAL_INTRO ${TEXTS} "Program Vexmira zostanie odinstalowany. Twoje ustawienia zostaną zachowane, chyba że zaznaczysz to pole wyboru."
LangString REMOVE_SETTINGS ${TEXTS} "Usuń moje ustawienia"
LangString INSTALL_NEEDS_ADMINISTRATOR ${TEXTS} "Zainstalowanie programu Vexmira dla wszystkich użytkowników tego komputera wymaga uprawnień administratora.$\r$\nUruchom instalator ponownie jako administrator. Nic nie zostało zmienione."
LangString REMOVAL_NEEDS_ADMINISTRATOR ${TEXTS} "Odinstalowanie programu Vexmira dla wszystkich użytkowników tego komputera wymaga uprawnień administratora.$\r$\nUruchom dezinstalator ponownie jako administrator. Nic nie zostało zmienione."
LangString STILL_RUNNING_SETUP ${TEXTS} "Program Vexmira jest nadal uruchomiony i nie został zamknięty.$\r$\nZamknij go poleceniem Zakończ w menu jego ikony w obszarze powiadomień, a następnie ponownie uruchom ten instalator. Nic nie zostało zmienione."
LangString STILL_RUNNING_UNINSTALL ${TEXTS} "Program Vexmira jest nadal uruchomiony i nie został zamknięty.$\r$\nZamknij go poleceniem Zakończ w menu jego ikony w obszarze powiadomień, a następnie ponownie odinstaluj program. Nic nie zostało usunięte."
LangString FOLDER_NOT_WRITABLE ${TEXTS} "Nie można zainstalować programu Vexmira w folderze$\r$\n$INSTDIR$\r$\nponieważ nie można zapisywać w tym folderze. Nic nie zostało zmienione."
LangString FILES_NOT_WRITTEN ${TEXTS} "Nie można zapisać plików programu Vexmira w folderze $INSTDIR. Uruchom ten instalator ponownie."
