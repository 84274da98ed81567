<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru" sourcelanguage="de_DE">
<context>
    <name>CZT_Forgel_Main_Dev</name>
    <message>
        <source>Der lokale Server ist nicht als Dienst installiert. Installieren Sie ihn mit „Dienst (neu) installieren“.</source>
        <translation>Локальный сервер не установлен как служба. Установите его командой «(Пере)установить службу».</translation>
    </message>
    <message>
        <source>Fehler beim Ausführen der Funktion. Bitte führen Sie die Anwendung als Administrator aus um diese Funktion auszuführen.</source>
        <translation>Ошибка при выполнении функции. Запустите приложение от имени администратора, чтобы выполнить эту функцию.</translation>
    </message>
    <message>
        <source>Fehler Aufruf: %1
Das Hilfeprogramm wird in der Einstellung %2 festgelegt.</source>
        <translation>Ошибка вызова: %1
Программа справки задаётся параметром %2.</translation>
    </message>
    <message>
        <source>Fehler beim Aufruf der Url</source>
        <translation>Ошибка при открытии URL</translation>
    </message>
</context>
</TS>
