<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="de_DE">
<context>
    <name>ZT_Dev_Help</name>
    <message>
        <source>Fehler beim Aufruf der Url</source>
        <translation>Error opening the URL</translation>
    </message>
    <message>
        <source>Fehler Aufruf:</source>
        <translation>Error calling:</translation>
    </message>
</context>
<context>
    <name>ZT_Dev_Service</name>
    <message>
        <source>Fehler beim Ausführen der Funktion. Bitte führen Sie die Anwendung als Administrator aus um diese Funktion auszuführen.</source>
        <translation>Error while running the function. Please run the application as administrator to run this function.</translation>
    </message>
    <message>
        <source>Dienst starten</source>
        <translation>Start service</translation>
    </message>
    <message>
        <source>Dienst beenden</source>
        <translation>Stop service</translation>
    </message>
    <message>
        <source>Dienst (neu) installieren</source>
        <translation>(Re)install service</translation>
    </message>
    <message>
        <source>Dienst entfernen</source>
        <translation>Remove service</translation>
    </message>
</context>
</TS>
