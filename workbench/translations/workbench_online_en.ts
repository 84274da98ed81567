<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="de_DE">
<context>
    <name>ZT_Dev_Online</name>
    <message>
        <source>Übertrage Projekt, bitte warten...</source>
        <translation>Transferring project, please wait...</translation>
    </message>
    <message>
        <source>Keine Route vorhanden, bitte wählen Sie zuerst ein Zielsystem aus.</source>
        <translation>No route available, please select a target system first.</translation>
    </message>
    <message>
        <source>Projekt aus Zielsystem laden?</source>
        <translation>Load project from target system?</translation>
    </message>
    <message>
        <source>Warte auf Daten...</source>
        <translation>Waiting for data...</translation>
    </message>
    <message>
        <source>Persistente Werte gespeichert.</source>
        <translation>Persistent values saved.</translation>
    </message>
    <message>
        <source>Keine Verbindung zur Steuerung</source>
        <translation>No connection to the controller</translation>
    </message>
    <message>
        <source>Projekt an allen verbundenen Clients neu laden?</source>
        <translation>Reload the project on all connected clients?</translation>
    </message>
    <message>
        <source>Zielsystem neu starten?</source>
        <translation>Restart the target system?</translation>
    </message>
    <message>
        <source>Zielsystem urlöschen?</source>
        <translation>Reset the target system to factory state?</translation>
    </message>
    <message>
        <source>Befehl ausgeführt, Steuerung wird nun neu gestartet.</source>
        <translation>Command executed, the controller is restarting now.</translation>
    </message>
    <message>
        <source>Lokal: %1 (Build: %2)
</source>
        <translation>Local: %1 (Build: %2)
</translation>
    </message>
    <message>
        <source>Remote: %1 (Build: %2)
</source>
        <translation>Remote: %1 (Build: %2)
</translation>
    </message>
    <message>
        <source>Vorsicht: Server hat eine höhere Version als %1 Forgel, Verbindung nicht möglich!

</source>
        <translation>Caution: the server has a higher version than %1 Forgel, connection not possible!

</translation>
    </message>
    <message>
        <source>Vorsicht: Server ist unter Version 2.0, Projekt einspielen nicht möglich!

</source>
        <translation>Caution: the server is below version 2.0, transferring the project is not possible!

</translation>
    </message>
    <message>
        <source>Einloggen	F11
%1
%2</source>
        <translation>Log in	F11
%1
%2</translation>
    </message>
    <message>
        <source>Verbindung Ok, Empfange Daten...</source>
        <translation>Connection OK, receiving data...</translation>
    </message>
    <message>
        <source>Fehler beim Download der Datei.</source>
        <translation>Error downloading the file.</translation>
    </message>
    <message>
        <source>Datei: %1, %2 kB</source>
        <translation>File: %1, %2 kB</translation>
    </message>
    <message>
        <source>Aktualisierung...</source>
        <translation>Updating...</translation>
    </message>
    <message>
        <source>Befehl erfolgreich ausgeführt.</source>
        <translation>Command executed successfully.</translation>
    </message>
    <message>
        <source>Fehler beim Ausführen des Befehls: </source>
        <translation>Error executing the command: </translation>
    </message>
    <message>
        <source>Steuerung nicht am tarnovalis online Server angemeldet.</source>
        <translation>Controller not registered at the tarnovalis online server.</translation>
    </message>
    <message>
        <source>Feler default Route</source>
        <translation>Error: default route</translation>
    </message>
    <message>
        <source>Verbindung Ok, warte auf Login...</source>
        <translation>Connection OK, waiting for login...</translation>
    </message>
    <message>
        <source>Aus Steuerung laden</source>
        <translation>Load from controller</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Projekt an der Steuerung entspricht nicht dem geöffnetem Projekt!</source>
        <translation>The project on the controller does not match the open project!</translation>
    </message>
    <message>
        <source>Auf Steuerung Überschreiben</source>
        <translation>Overwrite on controller</translation>
    </message>
    <message>
        <source>Projekt auf Steuerung überschreiben?</source>
        <translation>Overwrite the project on the controller?</translation>
    </message>
    <message>
        <source>Lokales Projekt neuer als an der Steuerung, auf Steuerung überschreiben?</source>
        <translation>Local project is newer than the one on the controller, overwrite it on the controller?</translation>
    </message>
    <message>
        <source>Projekt auf Zielsystem ist neuer als das aktuell geöffnete!</source>
        <translation>The project on the target system is newer than the one currently open!</translation>
    </message>
    <message>
        <source>Auf Steuerung überschreiben</source>
        <translation>Overwrite on controller</translation>
    </message>
    <message>
        <source>Datei speichern</source>
        <translation>Save file</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Name:</translation>
    </message>
    <message>
        <source>Lokales Projekt überschreiben?</source>
        <translation>Overwrite the local project?</translation>
    </message>
    <message>
        <source>Fehler beim Speichern der Datei.</source>
        <translation>Error saving the file.</translation>
    </message>
    <message>
        <source>Fehler beim Öffnen der Datei: </source>
        <translation>Error opening the file: </translation>
    </message>
</context>
</TS>
