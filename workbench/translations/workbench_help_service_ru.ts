<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru" sourcelanguage="de_DE">
<context>
    <name>ZT_Dev_Help</name>
    <message>
        <source>Fehler beim Aufruf der Url</source>
        <translation>Ошибка при открытии URL</translation>
    </message>
    <message>
        <source>Fehler Aufruf:</source>
        <translation>Ошибка вызова:</translation>
    </message>
</context>
<context>
    <name>ZT_Dev_Service</name>
    <message>
        <source>Fehler beim Ausführen der Funktion. Bitte führen Sie die Anwendung als Administrator aus um diese Funktion auszuführen.</source>
        <translation>Ошибка при выполнении функции. Запустите приложение от имени администратора, чтобы выполнить эту функцию.</translation>
    </message>
    <message>
        <source>Dienst starten</source>
        <translation>Запустить службу</translation>
    </message>
    <message>
        <source>Dienst beenden</source>
        <translation>Остановить службу</translation>
    </message>
    <message>
        <source>Dienst (neu) installieren</source>
        <translation>(Пере)установить службу</translation>
    </message>
    <message>
        <source>Dienst entfernen</source>
        <translation>Удалить службу</translation>
    </message>
</context>
</TS>
