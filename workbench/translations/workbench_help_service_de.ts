<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="de_DE">
<context>
    <name>ZT_Dev_Help</name>
    <message>
        <source>Fehler beim Aufruf der Url</source>
        <translation>Fehler beim Aufruf der Url</translation>
    </message>
    <message>
        <source>Fehler Aufruf:</source>
        <translation>Fehler Aufruf:</translation>
    </message>
</context>
<context>
    <name>ZT_Dev_Service</name>
    <message>
        <source>Fehler beim Ausführen der Funktion. Bitte führen Sie die Anwendung als Administrator aus um diese Funktion auszuführen.</source>
        <translation>Fehler beim Ausführen der Funktion. Bitte führen Sie die Anwendung als Administrator aus um diese Funktion auszuführen.</translation>
    </message>
    <message>
        <source>Dienst starten</source>
        <translation>Dienst starten</translation>
    </message>
    <message>
        <source>Dienst beenden</source>
        <translation>Dienst beenden</translation>
    </message>
    <message>
        <source>Dienst (neu) installieren</source>
        <translation>Dienst (neu) installieren</translation>
    </message>
    <message>
        <source>Dienst entfernen</source>
        <translation>Dienst entfernen</translation>
    </message>
</context>
</TS>
