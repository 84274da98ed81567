<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="de_DE">
<context>
    <name>CZT_Forgel_Main_Init_Gui</name>
    <message>
        <source>Neu</source>
        <translation>New</translation>
    </message>
    <message>
        <source>Öffnen</source>
        <translation>Open</translation>
    </message>
    <message>
        <source>Projekt schließen</source>
        <translation>Close project</translation>
    </message>
    <message>
        <source>Speichern</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>Eigenschaften</source>
        <translation>Properties</translation>
    </message>
    <message>
        <source>Beenden</source>
        <translation>Exit</translation>
    </message>
    <message>
        <source>Steuerung
konfigurieren</source>
        <translation>Configure
controller</translation>
    </message>
    <message>
        <source>Programm
Logikfunktionen</source>
        <translation>Program
logic functions</translation>
    </message>
    <message>
        <source>Layout
Visualisierung</source>
        <translation>Layout
visualisation</translation>
    </message>
    <message>
        <source>Datenmonitoring</source>
        <translation>Data monitoring</translation>
    </message>
    <message>
        <source>Navigation</source>
        <translation>Navigation</translation>
    </message>
    <message>
        <source>Toolbar ein- ausblenden</source>
        <translation>Show/hide toolbar</translation>
    </message>
    <message>
        <source>Diagnose</source>
        <translation>Diagnosis</translation>
    </message>
    <message>
        <source>Rückgängig</source>
        <translation>Undo</translation>
    </message>
    <message>
        <source>Wiederholen</source>
        <translation>Redo</translation>
    </message>
    <message>
        <source>Kopieren</source>
        <translation>Copy</translation>
    </message>
    <message>
        <source>Ausschneiden</source>
        <translation>Cut</translation>
    </message>
    <message>
        <source>Einfügen</source>
        <translation>Paste</translation>
    </message>
    <message>
        <source>Löschen</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>Suchen</source>
        <translation>Search</translation>
    </message>
    <message>
        <source>Alles auswählen</source>
        <translation>Select all</translation>
    </message>
    <message>
        <source>Grafiken</source>
        <translation>Images</translation>
    </message>
    <message>
        <source>Klänge</source>
        <translation>Sounds</translation>
    </message>
    <message>
        <source>Benutzerdefinierte Sprachen</source>
        <translation>User-defined languages</translation>
    </message>
    <message>
        <source>Verbinden</source>
        <translation>Connect</translation>
    </message>
    <message>
        <source>Trennen</source>
        <translation>Disconnect</translation>
    </message>
    <message>
        <source>Werte anzeigen</source>
        <translation>Show values</translation>
    </message>
    <message>
        <source>Ausgänge auf doppelte Verwendung prüfen</source>
        <translation>Check outputs for double use</translation>
    </message>
    <message>
        <source>Auf ungültige Adressen prüfen</source>
        <translation>Check for invalid addresses</translation>
    </message>
    <message>
        <source>Raster</source>
        <translation>Grid</translation>
    </message>
    <message>
        <source>Links ausrichten</source>
        <translation>Align left</translation>
    </message>
    <message>
        <source>Oben ausrichten</source>
        <translation>Align top</translation>
    </message>
    <message>
        <source>Rechts ausrichten</source>
        <translation>Align right</translation>
    </message>
    <message>
        <source>Unten ausrichten</source>
        <translation>Align bottom</translation>
    </message>
    <message>
        <source>Aufteilen Horizontal</source>
        <translation>Distribute horizontally</translation>
    </message>
    <message>
        <source>Aufteilen Vertikal</source>
        <translation>Distribute vertically</translation>
    </message>
    <message>
        <source>Bei Drag &amp; Drop aus dem Adressfenster Adresse verknüpfen und Kommentar der Adresse gleichzeitig als Überschrift des Bedienelementes übernehmen (auch möglich mit Alt Taste)</source>
        <translation>On drag and drop from the address window, link the address and take its comment as the control&apos;s caption (also possible with the Alt key)</translation>
    </message>
    <message>
        <source>Gleiche Größe</source>
        <translation>Same size</translation>
    </message>
    <message>
        <source>Gleiche Breite</source>
        <translation>Same width</translation>
    </message>
    <message>
        <source>Gleiche Höhe</source>
        <translation>Same height</translation>
    </message>
    <message>
        <source>Zentrieren Horizontal</source>
        <translation>Centre horizontally</translation>
    </message>
    <message>
        <source>Zentrieren Vertikal</source>
        <translation>Centre vertically</translation>
    </message>
    <message>
        <source>Einstellungen</source>
        <translation>Settings</translation>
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
    <message>
        <source>Zielsystem Auswahl</source>
        <translation>Select target system</translation>
    </message>
    <message>
        <source>Einloggen	F11</source>
        <translation>Log in	F11</translation>
    </message>
    <message>
        <source>Projekt aus Zielsystem laden</source>
        <translation>Load project from target system</translation>
    </message>
    <message>
        <source>Login/Play</source>
        <translation>Login/Play</translation>
    </message>
    <message>
        <source>Bootprojekt erzeugen</source>
        <translation>Create boot project</translation>
    </message>
    <message>
        <source>Aktuelle Werte anfordern</source>
        <translation>Request current values</translation>
    </message>
    <message>
        <source>Persistente Werte speichern</source>
        <translation>Save persistent values</translation>
    </message>
    <message>
        <source>Bussimulation</source>
        <translation>Bus simulation</translation>
    </message>
    <message>
        <source>An allen Clients Projekt neu laden</source>
        <translation>Reload project on all clients</translation>
    </message>
    <message>
        <source>Neustart</source>
        <translation>Restart</translation>
    </message>
    <message>
        <source>Urlöschen</source>
        <translation>Factory reset</translation>
    </message>
    <message>
        <source>Remote Systeminformationen</source>
        <translation>Remote system information</translation>
    </message>
    <message>
        <source>Onlinehilfe</source>
        <translation>Online help</translation>
    </message>
    <message>
        <source>Handbuch</source>
        <translation>Manual</translation>
    </message>
    <message>
        <source>Kontexthilfe</source>
        <translation>Context help</translation>
    </message>
    <message>
        <source>Quick Support EU</source>
        <translation>Quick Support EU</translation>
    </message>
    <message>
        <source>Quick Support Schweiz</source>
        <translation>Quick Support Switzerland</translation>
    </message>
    <message>
        <source>Changelog</source>
        <translation>Changelog</translation>
    </message>
    <message>
        <source>Über %1 Forgel</source>
        <translation>About %1 Forgel</translation>
    </message>
    <message>
        <source>Bedienelemente</source>
        <translation>Controls</translation>
    </message>
    <message>
        <source>Seite</source>
        <translation>Page</translation>
    </message>
    <message>
        <source>Bedienelement</source>
        <translation>Control</translation>
    </message>
    <message>
        <source>Verknüpfungen</source>
        <translation>Links</translation>
    </message>
    <message>
        <source>Programm</source>
        <translation>Program</translation>
    </message>
    <message>
        <source>Variablen</source>
        <translation>Variables</translation>
    </message>
    <message>
        <source>Projekt</source>
        <translation>Project</translation>
    </message>
    <message>
        <source>Online</source>
        <translation>Online</translation>
    </message>
    <message>
        <source>Ansicht oben</source>
        <translation>View top</translation>
    </message>
    <message>
        <source>Logik</source>
        <translation>Logic</translation>
    </message>
    <message>
        <source>Designer</source>
        <translation>Designer</translation>
    </message>
    <message>
        <source>Ansicht links</source>
        <translation>View left</translation>
    </message>
    <message>
        <source>Bearbeiten</source>
        <translation>Edit</translation>
    </message>
    <message>
        <source>Ansicht</source>
        <translation>View</translation>
    </message>
    <message>
        <source>Extras</source>
        <translation>Extras</translation>
    </message>
    <message>
        <source>Hilfe</source>
        <translation>Help</translation>
    </message>
    <message>
        <source>Windows Dienst</source>
        <translation>Windows service</translation>
    </message>
    <message>
        <source>Sprache</source>
        <translation>Language</translation>
    </message>
    <message>
        <source>Kein Zielsystem ausgewählt</source>
        <translation>No target system selected</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>Ready</translation>
    </message>
</context>
<context>
    <name>CZT_Forgel_Main_Dev</name>
    <message>
        <source>Bitte warten...</source>
        <translation>Please wait...</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Forgel Verbergen</source>
        <translation>Hide Forgel</translation>
    </message>
    <message>
        <source>Forgel Vordergrund</source>
        <translation>Bring Forgel to front</translation>
    </message>
    <message>
        <source>Windows Dienst</source>
        <translation>Windows service</translation>
    </message>
    <message>
        <source>Bootprojekt erzeugen?</source>
        <translation>Create boot project?</translation>
    </message>
    <message>
        <source>Projekt speichern?</source>
        <translation>Save project?</translation>
    </message>
</context>
<context>
    <name>CZT_Dlg_Project_Navi</name>
    <message>
        <source>Programm</source>
        <translation>Program</translation>
    </message>
    <message>
        <source>Visualisierung</source>
        <translation>Visualisation</translation>
    </message>
    <message>
        <source>Gebäude</source>
        <translation>Building</translation>
    </message>
    <message>
        <source>Geschoss</source>
        <translation>Floor</translation>
    </message>
    <message>
        <source>Raum</source>
        <translation>Room</translation>
    </message>
    <message>
        <source>löschen</source>
        <translation>delete</translation>
    </message>
    <message>
        <source>Neues Gebäude</source>
        <translation>New building</translation>
    </message>
    <message>
        <source>Neues Geschoss</source>
        <translation>New floor</translation>
    </message>
    <message>
        <source>Neuer Raum</source>
        <translation>New room</translation>
    </message>
    <message>
        <source>Reihenfolge. Seite nach oben verschieben</source>
        <translation>Order. Move page up</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>GUID</source>
        <translation>GUID</translation>
    </message>
</context>
<context>
    <name>ZT_Dev_Project</name>
    <message>
        <source>Öffne Projekt...</source>
        <translation>Opening project...</translation>
    </message>
    <message>
        <source>Die Datei ist kein Projekt: %1</source>
        <translation>The file is not a project: %1</translation>
    </message>
    <message>
        <source>Fehler beim Öffnen der Datei: </source>
        <translation>Error opening the file: </translation>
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
        <source>Projekt speichern?</source>
        <translation>Save project?</translation>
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
