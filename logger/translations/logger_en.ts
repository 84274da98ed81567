<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_GB" sourcelanguage="de_DE">
<context>
    <name>CZT_Logger_Addr</name>
    <message>
        <source>Abbrechen</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Allgemein</source>
        <translation>General</translation>
    </message>
    <message>
        <source>Aufzeichnung</source>
        <translation>Recording</translation>
    </message>
    <message>
        <source>Aufzeichnungsdauer Tage (0=unbegrenzt)</source>
        <translation>Recording period in days (0=unlimited)</translation>
    </message>
    <message>
        <source>Aussehen</source>
        <translation>Style</translation>
    </message>
    <message>
        <source>Daten</source>
        <translation>Data</translation>
    </message>
    <message>
        <source>Datenpunkte</source>
        <translation>Data points</translation>
    </message>
    <message>
        <source>Diamant</source>
        <translation>Diamond</translation>
    </message>
    <message>
        <source>Dicke</source>
        <translation>Width</translation>
    </message>
    <message>
        <source>Disk</source>
        <translation>Disc</translation>
    </message>
    <message>
        <source>Dreieck</source>
        <translation>Triangle</translation>
    </message>
    <message>
        <source>Dreieck invertiert</source>
        <translation>Inverted triangle</translation>
    </message>
    <message>
        <source>Faktor</source>
        <translation>Factor</translation>
    </message>
    <message>
        <source>Farbe Füllung</source>
        <translation>Fill colour</translation>
    </message>
    <message>
        <source>Farbe Füllung Deckung</source>
        <translation>Fill opacity</translation>
    </message>
    <message>
        <source>Farbe Linie</source>
        <translation>Line colour</translation>
    </message>
    <message>
        <source>Filter Abweichung</source>
        <translation>Deviation filter</translation>
    </message>
    <message>
        <source>Filter Zeit in Sekunden</source>
        <translation>Time filter in seconds</translation>
    </message>
    <message>
        <source>Filter Zeitpunkt</source>
        <translation>Time-point filter</translation>
    </message>
    <message>
        <source>Impuls</source>
        <translation>Impulse</translation>
    </message>
    <message>
        <source>Kanal</source>
        <translation>Channel</translation>
    </message>
    <message>
        <source>Kanal aktiv</source>
        <translation>Channel active</translation>
    </message>
    <message>
        <source>Kein Zeitpunkt</source>
        <translation>No time point</translation>
    </message>
    <message>
        <source>Keine</source>
        <translation>None</translation>
    </message>
    <message>
        <source>Keine anzeigen</source>
        <translation>Show none</translation>
    </message>
    <message>
        <source>Kreis</source>
        <translation>Circle</translation>
    </message>
    <message>
        <source>Kreis + Plus</source>
        <translation>Circle + plus</translation>
    </message>
    <message>
        <source>Kreuz</source>
        <translation>Cross</translation>
    </message>
    <message>
        <source>Kreuz + Kreis</source>
        <translation>Cross + circle</translation>
    </message>
    <message>
        <source>Linie</source>
        <translation>Line</translation>
    </message>
    <message>
        <source>Max. Anzahl Datensätze</source>
        <translation>Max. number of records</translation>
    </message>
    <message>
        <source>Max. Anzahl Datensätze (~%1MB)</source>
        <translation>Max. number of records (~%1MB)</translation>
    </message>
    <message>
        <source>Maximum</source>
        <translation>Maximum</translation>
    </message>
    <message>
        <source>Minimum</source>
        <translation>Minimum</translation>
    </message>
    <message>
        <source>Minute</source>
        <translation>Minute</translation>
    </message>
    <message>
        <source>Monat</source>
        <translation>Month</translation>
    </message>
    <message>
        <source>Name für Anzeige</source>
        <translation>Display name</translation>
    </message>
    <message>
        <source>Nur Änderungen aufzeichnen</source>
        <translation>Record changes only</translation>
    </message>
    <message>
        <source>Offset</source>
        <translation>Offset</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Parameter Aufzeichnung</source>
        <translation>Recording parameters</translation>
    </message>
    <message>
        <source>Peace</source>
        <translation>Peace</translation>
    </message>
    <message>
        <source>Plus</source>
        <translation>Plus</translation>
    </message>
    <message>
        <source>Punkt</source>
        <translation>Dot</translation>
    </message>
    <message>
        <source>Rechteck</source>
        <translation>Square</translation>
    </message>
    <message>
        <source>Rechteck + Kreuz</source>
        <translation>Square + cross</translation>
    </message>
    <message>
        <source>Rechteck + Plus</source>
        <translation>Square + plus</translation>
    </message>
    <message>
        <source>Rechteck Datenpunkt links</source>
        <translation>Step, data point left</translation>
    </message>
    <message>
        <source>Rechteck Datenpunkt mitte</source>
        <translation>Step, data point centre</translation>
    </message>
    <message>
        <source>Rechteck Datenpunkt rechts</source>
        <translation>Step, data point right</translation>
    </message>
    <message>
        <source>Stern</source>
        <translation>Star</translation>
    </message>
    <message>
        <source>Stunde</source>
        <translation>Hour</translation>
    </message>
    <message>
        <source>Tag</source>
        <translation>Day</translation>
    </message>
    <message>
        <source>Woche</source>
        <translation>Week</translation>
    </message>
</context>
<context>
    <name>CZT_Logger_Export</name>
    <message>
        <source>Aktualisieren</source>
        <translation>Refresh</translation>
    </message>
    <message>
        <source>CSV Dateien (*.csv)</source>
        <translation>CSV files (*.csv)</translation>
    </message>
    <message>
        <source>Datei speichern</source>
        <translation>Save file</translation>
    </message>
    <message>
        <source>Daten Export</source>
        <translation>Data export</translation>
    </message>
    <message>
        <source>Datum</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>Fehler beim Schreiben der Datei!</source>
        <translation>Error writing the file!</translation>
    </message>
    <message>
        <source>Fehler beim Öffnen der Datei!</source>
        <translation>Error opening the file!</translation>
    </message>
    <message>
        <source>Format Datum</source>
        <translation>Date format</translation>
    </message>
    <message>
        <source>Format Zahl</source>
        <translation>Number format</translation>
    </message>
    <message>
        <source>Format Zeit</source>
        <translation>Time format</translation>
    </message>
    <message>
        <source>Keine Daten zur Anzeige vorhanden!
Bitte laden Sie erst die Daten vom Server.</source>
        <translation>No data to show!
Please load the data from the server first.</translation>
    </message>
    <message>
        <source>Quelladresse</source>
        <translation>Source address</translation>
    </message>
    <message>
        <source>Quelle</source>
        <translation>Source</translation>
    </message>
    <message>
        <source>Semikolon</source>
        <translation>Semicolon</translation>
    </message>
    <message>
        <source>Speichern</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>Tabulator</source>
        <translation>Tab</translation>
    </message>
    <message>
        <source>Trennzeichen</source>
        <translation>Separator</translation>
    </message>
    <message>
        <source>Wert</source>
        <translation>Value</translation>
    </message>
    <message>
        <source>Zeit</source>
        <translation>Time</translation>
    </message>
    <message>
        <source>Ziel</source>
        <translation>Destination</translation>
    </message>
    <message>
        <source>Zieladresse</source>
        <translation>Destination address</translation>
    </message>
</context>
<context>
    <name>CZT_Logger_Main_Form</name>
    <message>
        <source>Eine Ansicht nimmt höchstens %1 Adressen auf. %2 Adressen wurden nicht hinzugefügt.</source>
        <translation>A view holds at most %1 addresses. %2 addresses were not added.</translation>
    </message>
    <message>
        <source>%1M Records</source>
        <translation>%1M records</translation>
    </message>
    <message>
        <source>%1k Records</source>
        <translation>%1k records</translation>
    </message>
    <message>
        <source>2 Tage</source>
        <translation>2 days</translation>
    </message>
    <message>
        <source>Adresse</source>
        <translation>Address</translation>
    </message>
    <message>
        <source>Aktuelle Ansicht wirklich löschen?</source>
        <translation>Really delete the current view?</translation>
    </message>
    <message>
        <source>Aktuelle Woche</source>
        <translation>Current week</translation>
    </message>
    <message>
        <source>Aktuelles Monat</source>
        <translation>Current month</translation>
    </message>
    <message>
        <source>Ansicht Name ändern</source>
        <translation>Rename view</translation>
    </message>
    <message>
        <source>Ansicht hinzufügen</source>
        <translation>Add view</translation>
    </message>
    <message>
        <source>Ansicht konfigurieren</source>
        <translation>Configure view</translation>
    </message>
    <message>
        <source>Ansicht löschen</source>
        <translation>Delete view</translation>
    </message>
    <message>
        <source>Ansicht rendern...</source>
        <translation>Rendering view...</translation>
    </message>
    <message>
        <source>Aus Eingabefeld</source>
        <translation>From input fields</translation>
    </message>
    <message>
        <source>Automatische Farben</source>
        <translation>Automatic colours</translation>
    </message>
    <message>
        <source>Bis:</source>
        <translation>To:</translation>
    </message>
    <message>
        <source>DB: %1 MB (R:%2k)</source>
        <translation>DB: %1 MB (R:%2k)</translation>
    </message>
    <message>
        <source>DB: %1 kB (R:%2k)</source>
        <translation>DB: %1 kB (R:%2k)</translation>
    </message>
    <message>
        <source>Daten</source>
        <translation>Data</translation>
    </message>
    <message>
        <source>Daten Export</source>
        <translation>Data export</translation>
    </message>
    <message>
        <source>Daten angefordert, bitte warten..</source>
        <translation>Data requested, please wait..</translation>
    </message>
    <message>
        <source>Daten laden</source>
        <translation>Load data</translation>
    </message>
    <message>
        <source>Datenbank löschen</source>
        <translation>Delete database</translation>
    </message>
    <message>
        <source>Datenbank wirklich löschen? Dieser Vorgang kann nicht rückgängig gemacht werden!</source>
        <translation>Really delete the database? This cannot be undone!</translation>
    </message>
    <message>
        <source>Datentyp</source>
        <translation>Data type</translation>
    </message>
    <message>
        <source>Datum</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>Eigenschaften</source>
        <translation>Properties</translation>
    </message>
    <message>
        <source>Empfangen: %1 KB (%2)</source>
        <translation>Received: %1 KB (%2)</translation>
    </message>
    <message>
        <source>Empfangen: %1 MB (%2)</source>
        <translation>Received: %1 MB (%2)</translation>
    </message>
    <message>
        <source>Es läuft bereits eine Anfrage</source>
        <translation>A request is already running</translation>
    </message>
    <message>
        <source>Gestern</source>
        <translation>Yesterday</translation>
    </message>
    <message>
        <source>Gruppe</source>
        <translation>Group</translation>
    </message>
    <message>
        <source>Heute</source>
        <translation>Today</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>Info</translation>
    </message>
    <message>
        <source>Keine Antwort der Steuerung</source>
        <translation>No answer from the controller</translation>
    </message>
    <message>
        <source>Keine Daten</source>
        <translation>No data</translation>
    </message>
    <message>
        <source>Legende</source>
        <translation>Legend</translation>
    </message>
    <message>
        <source>Lesen Init</source>
        <translation>Read at start</translation>
    </message>
    <message>
        <source>Lesen zyklisch</source>
        <translation>Read cyclically</translation>
    </message>
    <message>
        <source>Letzte 4 Wochen</source>
        <translation>Last 4 weeks</translation>
    </message>
    <message>
        <source>Letzte 7 Tage</source>
        <translation>Last 7 days</translation>
    </message>
    <message>
        <source>Live View</source>
        <translation>Live view</translation>
    </message>
    <message>
        <source>Löschen</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>Mithöradressen</source>
        <translation>Listening addresses</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Name:</translation>
    </message>
    <message>
        <source>Neuer Reiter</source>
        <translation>New tab</translation>
    </message>
    <message>
        <source>Plot konfigurieren</source>
        <translation>Configure plot</translation>
    </message>
    <message>
        <source>SQL Befehl</source>
        <translation>SQL command</translation>
    </message>
    <message>
        <source>Von:</source>
        <translation>From:</translation>
    </message>
    <message>
        <source>Vorherige Woche</source>
        <translation>Previous week</translation>
    </message>
    <message>
        <source>Vorheriges Monat</source>
        <translation>Previous month</translation>
    </message>
    <message>
        <source>Wert</source>
        <translation>Value</translation>
    </message>
    <message>
        <source>Wert: %1
%2</source>
        <translation>Value: %1
%2</translation>
    </message>
    <message>
        <source>Zoom +</source>
        <translation>Zoom in</translation>
    </message>
    <message>
        <source>Zoom -</source>
        <translation>Zoom out</translation>
    </message>
    <message>
        <source>Zu viele Daten</source>
        <translation>Too much data</translation>
    </message>
</context>
<context>
    <name>CZT_Logger_SQL</name>
    <message>
        <source>Ausführen</source>
        <translation>Run</translation>
    </message>
    <message>
        <source>Beenden</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Befehle</source>
        <translation>Commands</translation>
    </message>
    <message>
        <source>COUNT</source>
        <translation>COUNT</translation>
    </message>
    <message>
        <source>DELETE (Adresse)</source>
        <translation>DELETE (address)</translation>
    </message>
    <message>
        <source>DELETE (Adresse+Datum)</source>
        <translation>DELETE (address+date)</translation>
    </message>
    <message>
        <source>DELETE (Adresse+Wert)</source>
        <translation>DELETE (address+value)</translation>
    </message>
    <message>
        <source>Das Zeichen &quot;%1&quot; (U+%2) kann nicht gesendet werden. Der Befehl wurde nicht gesendet.</source>
        <translation>The character &quot;%1&quot; (U+%2) cannot be sent. The statement was not sent.</translation>
    </message>
    <message>
        <source>Keine Verbindung zur Steuerung</source>
        <translation>No connection to the controller</translation>
    </message>
    <message>
        <source>Eine Ergebniszeile hat %1 Spalten; die Tabelle zeigt die ersten %2.</source>
        <translation>A result row has %1 columns; the table shows the first %2.</translation>
    </message>
    <message>
        <source>SELECT *</source>
        <translation>SELECT *</translation>
    </message>
    <message>
        <source>SELECT Adresse</source>
        <translation>SELECT address</translation>
    </message>
    <message>
        <source>SELECT Datum</source>
        <translation>SELECT date</translation>
    </message>
    <message>
        <source>SELECT Datum Bereich</source>
        <translation>SELECT date range</translation>
    </message>
    <message>
        <source>SQL Befehl</source>
        <translation>SQL statement</translation>
    </message>
    <message>
        <source>Spalten</source>
        <translation>Columns</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>DATE_UNIX</source>
        <translation>DATE_UNIX</translation>
    </message>
    <message>
        <source>DATE_STR</source>
        <translation>DATE_STR</translation>
    </message>
    <message>
        <source>SRC_ADDR_STR</source>
        <translation>SRC_ADDR_STR</translation>
    </message>
    <message>
        <source>DST_ADDR_STR</source>
        <translation>DST_ADDR_STR</translation>
    </message>
    <message>
        <source>DATA_TYP</source>
        <translation>DATA_TYP</translation>
    </message>
    <message>
        <source>CMD</source>
        <translation>CMD</translation>
    </message>
    <message>
        <source>DATA_VALUE</source>
        <translation>DATA_VALUE</translation>
    </message>
</context>
<context>
    <name>CZT_Logger_View_Global</name>
    <message>
        <source> s</source>
        <translation> s</translation>
    </message>
    <message>
        <source>Dezimalstellen Y</source>
        <translation>Y decimals</translation>
    </message>
    <message>
        <source>Dicke Linie</source>
        <translation>Line width</translation>
    </message>
    <message>
        <source>Einstellungen Ansicht</source>
        <translation>View settings</translation>
    </message>
    <message>
        <source>Farbe Hintergrund</source>
        <translation>Background colour</translation>
    </message>
    <message>
        <source>Farbe Raster</source>
        <translation>Grid colour</translation>
    </message>
    <message>
        <source>Legende anzeigen</source>
        <translation>Show legend</translation>
    </message>
    <message>
        <source>Live View Zeitachse</source>
        <translation>Live view time axis</translation>
    </message>
    <message>
        <source>Plot</source>
        <translation>Plot</translation>
    </message>
</context>
</TS>
