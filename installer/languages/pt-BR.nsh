; The setup's texts in Brazilian Portuguese.
; A translation of the setup is one file like this: copy en.nsh, put the language's
; name as MUI knows it on the MUI_LANGUAGE line and its LANG_ constant on the next,
; translate each text, and add an !include of the file to vexmira.nsi.
; scripts/check-setup-languages.py says what a file lacks. Saved as UTF-8 with a BOM.
; $\r$\n breaks a line; $INSTDIR is the folder; keep both as they are.
!insertmacro MUI_LANGUAGE "PortugueseBR"
!define /redef TEXTS ${LANG_PORTUGUESEBR}

LangString START_NOW ${TEXTS} "Iniciar o Vexmira agora"
LangString START_FOR_EVERY_USER ${TEXTS} "Iniciar o Vexmira com o Windows para todos os usuários"
LangString REMOVAL_INTRO ${TEXTS} "O Vexmira será desinstalado. Suas configurações serão mantidas, a menos que você marque a caixa."
LangString REMOVE_SETTINGS ${TEXTS} "Remover configurações"
LangString INSTALL_NEEDS_ADMINISTRATOR ${TEXTS} "A instalação do Vexmira para todos os usuários deste computador requer direitos de administrador.$\r$\nExecute-a novamente como administrador. Nada foi alterado."
LangString REMOVAL_NEEDS_ADMINISTRATOR ${TEXTS} "A desinstalação do Vexmira para todos os usuários deste computador requer direitos de administrador.$\r$\nExecute-a novamente como administrador. Nada foi alterado."
LangString STILL_RUNNING_SETUP ${TEXTS} "O Vexmira ainda está em execução e não foi encerrado.$\r$\nEncerre-o com Sair no menu do ícone na área de notificação e execute esta instalação novamente. Nada foi alterado."
LangString STILL_RUNNING_UNINSTALL ${TEXTS} "O Vexmira ainda está em execução e não foi encerrado.$\r$\nEncerre-o com Sair no menu do ícone na área de notificação e desinstale-o novamente. Nada foi removido."
LangString FOLDER_NOT_WRITABLE ${TEXTS} "Não é possível instalar o Vexmira em$\r$\n$INSTDIR$\r$\nporque não é possível gravar nessa pasta. Nada foi alterado."
LangString FILES_NOT_WRITTEN ${TEXTS} "Não foi possível gravar os arquivos do Vexmira em $INSTDIR. Execute esta instalação novamente."
