; The setup's texts in French.
; A translation of the setup is one file like this: copy en.nsh, put the language's
; name as MUI knows it on the MUI_LANGUAGE line and its LANG_ constant on the next,
; translate each text, and add an !include of the file to vexmira.nsi.
; scripts/check-setup-languages.py says what a file lacks. Saved as UTF-8 with a BOM.
; $\r$\n breaks a line; $INSTDIR is the folder; keep both as they are.
!insertmacro MUI_LANGUAGE "French"
!define /redef TEXTS ${LANG_FRENCH}

LangString START_NOW ${TEXTS} "Démarrer Vexmira maintenant"
LangString START_FOR_EVERY_USER ${TEXTS} "Démarrer avec Windows pour tous les utilisateurs"
LangString REMOVAL_INTRO ${TEXTS} "Vexmira va être désinstallé. Vos paramètres sont conservés, sauf si vous cochez la case."
LangString REMOVE_SETTINGS ${TEXTS} "Effacer mes paramètres"
LangString INSTALL_NEEDS_ADMINISTRATOR ${TEXTS} "L'installation de Vexmira pour tous les utilisateurs de cet ordinateur nécessite des droits d'administrateur.$\r$\nRelancez-la en tant qu'administrateur. Aucune modification n'a été effectuée."
LangString REMOVAL_NEEDS_ADMINISTRATOR ${TEXTS} "La désinstallation de Vexmira pour tous les utilisateurs de cet ordinateur nécessite des droits d'administrateur.$\r$\nRelancez-la en tant qu'administrateur. Aucune modification n'a été effectuée."
LangString STILL_RUNNING_SETUP ${TEXTS} "Vexmira est toujours en cours d'exécution et ne s'est pas fermé.$\r$\nQuittez-le avec Quitter dans le menu de son icône de la zone de notification, puis relancez ce programme d'installation. Aucune modification n'a été effectuée."
LangString STILL_RUNNING_UNINSTALL ${TEXTS} "Vexmira est toujours en cours d'exécution et ne s'est pas fermé.$\r$\nQuittez-le avec Quitter dans le menu de son icône de la zone de notification, puis relancez la désinstallation. Rien n'a été supprimé."
LangString FOLDER_NOT_WRITABLE ${TEXTS} "Impossible d'installer Vexmira dans$\r$\n$INSTDIR$\r$\ncar ce dossier n'est pas accessible en écriture. Aucune modification n'a été effectuée."
LangString FILES_NOT_WRITTEN ${TEXTS} "Les fichiers de Vexmira n'ont pas pu être écrits dans $INSTDIR. Relancez ce programme d'installation."
