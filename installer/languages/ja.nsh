; The setup's texts in Japanese.
; A translation of the setup is one file like this: copy en.nsh, put the language's
; name as MUI knows it on the MUI_LANGUAGE line and its LANG_ constant on the next,
; translate each text, and add an !include of the file to vexmira.nsi.
; scripts/check-setup-languages.py says what a file lacks. Saved as UTF-8 with a BOM.
; $\r$\n breaks a line; $INSTDIR is the folder; keep both as they are.
!insertmacro MUI_LANGUAGE "Japanese"
!define /redef TEXTS ${LANG_JAPANESE}

LangString START_NOW ${TEXTS} "Vexmira を今すぐ起動する"
LangString START_FOR_EVERY_USER ${TEXTS} "すべてのユーザーで Windows の起動時に Vexmira を起動する"
LangString REMOVAL_INTRO ${TEXTS} "Vexmira をアンインストールします。チェック ボックスをオンにしない限り、設定は保持されます。"
LangString REMOVE_SETTINGS ${TEXTS} "設定を削除する"
LangString INSTALL_NEEDS_ADMINISTRATOR ${TEXTS} "このコンピューターのすべてのユーザーに Vexmira をインストールするには、管理者権限が必要です。$\r$\n管理者としてもう一度実行してください。変更は行われていません。"
LangString REMOVAL_NEEDS_ADMINISTRATOR ${TEXTS} "このコンピューターのすべてのユーザーから Vexmira をアンインストールするには、管理者権限が必要です。$\r$\n管理者としてもう一度実行してください。変更は行われていません。"
LangString STILL_RUNNING_SETUP ${TEXTS} "Vexmira がまだ実行中で、終了しませんでした。$\r$\n通知領域のアイコンのメニューで [終了] を選んで Vexmira を終了してから、このセットアップをもう一度実行してください。変更は行われていません。"
LangString STILL_RUNNING_UNINSTALL ${TEXTS} "Vexmira がまだ実行中で、終了しませんでした。$\r$\n通知領域のアイコンのメニューで [終了] を選んで Vexmira を終了してから、もう一度アンインストールしてください。何も削除されていません。"
LangString FOLDER_NOT_WRITABLE ${TEXTS} "次のフォルダーに Vexmira をインストールできません:$\r$\n$INSTDIR$\r$\nこのフォルダーに書き込めません。変更は行われていません。"
LangString FILES_NOT_WRITTEN ${TEXTS} "Vexmira のファイルを $INSTDIR に書き込めませんでした。このセットアップをもう一度実行してください。"
