<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="de_DE">
<context>
    <name>CZT_Forgel_Main_Dev</name>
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
        <source>Die Datei ist kein Projekt: %1</source>
        <translation>The file is not a project: %1</translation>
    </message>
    <message>
        <source>Die Projektdatei wurde seit dem Öffnen von einem anderen Programm geändert. Das automatische Speichern schreibt nicht über diese Änderungen; speichern Sie selbst (Strg+S).</source>
        <translation>The project file was changed by another program since it was opened. The automatic save does not write over those changes; save it yourself (Ctrl+S).</translation>
    </message>
    <message>
        <source>Seiten mit leerer, fehlerhafter oder doppelter GUID, die eine neue GUID erhielten: %1</source>
        <translation>Pages with an empty, malformed or repeated GUID that were given a new GUID: %1</translation>
    </message>
    <message>
        <source>Bedienelemente und Logiken mit leerer, fehlerhafter oder doppelter GUID, die eine neue GUID erhielten: %1</source>
        <translation>Controls and logic blocks with an empty, malformed or repeated GUID that were given a new GUID: %1</translation>
    </message>
    <message>
        <source>Elemente einer mehrfach vorhandenen Seiten-GUID, die auf der ersten dieser Seiten liegen: %1</source>
        <translation>Elements of a page GUID found more than once, placed on the first of these pages: %1</translation>
    </message>
    <message>
        <source>Bedienelemente einer mehrfach vorhandenen Container-GUID, die im ersten dieser Container liegen: %1</source>
        <translation>Controls of a container GUID found more than once, placed in the first of these containers: %1</translation>
    </message>
    <message>
        <source>Bedienelemente, deren Container es auf ihrer Seite nicht gibt, die direkt auf der Seite liegen: %1</source>
        <translation>Controls whose container does not exist on their page, placed directly on the page: %1</translation>
    </message>
    <message>
        <source>Bedienelemente, deren Seite es nicht gibt: %1</source>
        <translation>Controls whose page does not exist: %1</translation>
    </message>
    <message>
        <source>Logiken, deren Seite es nicht gibt: %1</source>
        <translation>Logic blocks whose page does not exist: %1</translation>
    </message>
    <message>
        <source>Adresszeilen ohne lesbare Adresse: %1</source>
        <translation>Address rows without a readable address: %1</translation>
    </message>
    <message>
        <source>Adresszeilen, die eine Adresse wiederholen (es gilt die letzte): %1</source>
        <translation>Address rows that repeat an address (the last one applies): %1</translation>
    </message>
    <message>
        <source>Die Projektdatei enthält Einträge, die nicht so übernommen werden konnten, wie sie gelesen wurden:</source>
        <translation>The project file contains entries that could not be taken over as they were read:</translation>
    </message>
    <message>
        <source>Elemente ohne Seite und Adresszeilen ohne Adresse werden nicht angezeigt; beim Speichern bleiben sie unverändert in der Datei.</source>
        <translation>Elements without a page and address rows without an address are not shown; when saving they stay unchanged in the file.</translation>
    </message>
    <message>
        <source>Einzelheiten stehen in der Trace-Ausgabe.</source>
        <translation>Details are in the trace output.</translation>
    </message>
</context>
</TS>
