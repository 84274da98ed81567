<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="de_DE">
<context>
    <name>CZT_Forgel_Main_Dev</name>
    <message>
        <source>Der lokale Server ist nicht als Dienst installiert. Installieren Sie ihn mit „Dienst (neu) installieren“.</source>
        <translation>Der lokale Server ist nicht als Dienst installiert. Installieren Sie ihn mit „Dienst (neu) installieren“.</translation>
    </message>
    <message>
        <source>Fehler beim Ausführen der Funktion. Bitte führen Sie die Anwendung als Administrator aus um diese Funktion auszuführen.</source>
        <translation>Fehler beim Ausführen der Funktion. Bitte führen Sie die Anwendung als Administrator aus um diese Funktion auszuführen.</translation>
    </message>
    <message>
        <source>Fehler Aufruf: %1
Das Hilfeprogramm wird in der Einstellung %2 festgelegt.</source>
        <translation>Fehler Aufruf: %1
Das Hilfeprogramm wird in der Einstellung %2 festgelegt.</translation>
    </message>
    <message>
        <source>Fehler beim Aufruf der Url</source>
        <translation>Fehler beim Aufruf der Url</translation>
    </message>
</context>
</TS>
