; The setup's texts in Spanish.
; A translation of the setup is one file like this: copy en.nsh, put the language's
; name as MUI knows it on the MUI_LANGUAGE line and its LANG_ constant on the next,
; translate each text, and add an !include of the file to vexmira.nsi.
; scripts/check-setup-languages.py says what a file lacks. Saved as UTF-8 with a BOM.
; $\r$\n breaks a line; $INSTDIR is the folder; keep both as they are.
!insertmacro MUI_LANGUAGE "Spanish"
!define /redef TEXTS ${LANG_SPANISH}

LangString START_NOW ${TEXTS} "Iniciar Vexmira ahora"
LangString START_FOR_EVERY_USER ${TEXTS} "Iniciar Vexmira con Windows para todos los usuarios"
LangString REMOVAL_INTRO ${TEXTS} "Se desinstalará Vexmira. Su configuración se conservará, a menos que active la casilla."
LangString REMOVE_SETTINGS ${TEXTS} "Quitar mi configuración"
LangString INSTALL_NEEDS_ADMINISTRATOR ${TEXTS} "Para instalar Vexmira para todos los usuarios de este equipo se necesitan derechos de administrador.$\r$\nVuelva a ejecutarlo como administrador. No se ha cambiado nada."
LangString REMOVAL_NEEDS_ADMINISTRATOR ${TEXTS} "Para desinstalar Vexmira para todos los usuarios de este equipo se necesitan derechos de administrador.$\r$\nVuelva a ejecutarlo como administrador. No se ha cambiado nada."
LangString STILL_RUNNING_SETUP ${TEXTS} "Vexmira sigue en ejecución y no se ha cerrado.$\r$\nCiérrelo con Salir en el menú de su icono del área de notificación y vuelva a ejecutar este programa de instalación. No se ha cambiado nada."
LangString STILL_RUNNING_UNINSTALL ${TEXTS} "Vexmira sigue en ejecución y no se ha cerrado.$\r$\nCiérrelo con Salir en el menú de su icono del área de notificación y vuelva a desinstalarlo. No se ha quitado nada."
LangString FOLDER_NOT_WRITABLE ${TEXTS} "No se puede instalar Vexmira en$\r$\n$INSTDIR$\r$\nporque no se puede escribir en esa carpeta. No se ha cambiado nada."
LangString FILES_NOT_WRITTEN ${TEXTS} "No se pudieron escribir los archivos de Vexmira en $INSTDIR. Vuelva a ejecutar este programa de instalación."
