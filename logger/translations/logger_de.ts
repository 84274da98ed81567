<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE" sourcelanguage="de_DE">
<context>
    <name>CZT_Logger_Addr</name>
    <message>
        <source>Abbrechen</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Allgemein</source>
        <translation>Allgemein</translation>
    </message>
    <message>
        <source>Aufzeichnung</source>
        <translation>Aufzeichnung</translation>
    </message>
    <message>
        <source>Aufzeichnungsdauer Tage (0=unbegrenzt)</source>
        <translation>Aufzeichnungsdauer Tage (0=unbegrenzt)</translation>
    </message>
    <message>
        <source>Aussehen</source>
        <translation>Aussehen</translation>
    </message>
    <message>
        <source>Daten</source>
        <translation>Daten</translation>
    </message>
    <message>
        <source>Datenpunkte</source>
        <translation>Datenpunkte</translation>
    </message>
    <message>
        <source>Diamant</source>
        <translation>Diamant</translation>
    </message>
    <message>
        <source>Dicke</source>
        <translation>Dicke</translation>
    </message>
    <message>
        <source>Disk</source>
        <translation>Disk</translation>
    </message>
    <message>
        <source>Dreieck</source>
        <translation>Dreieck</translation>
    </message>
    <message>
        <source>Dreieck invertiert</source>
        <translation>Dreieck invertiert</translation>
    </message>
    <message>
        <source>Faktor</source>
        <translation>Faktor</translation>
    </message>
    <message>
        <source>Farbe Füllung</source>
        <translation>Farbe Füllung</translation>
    </message>
    <message>
        <source>Farbe Füllung Deckung</source>
        <translation>Farbe Füllung Deckung</translation>
    </message>
    <message>
        <source>Farbe Linie</source>
        <translation>Farbe Linie</translation>
    </message>
    <message>
        <source>Filter Abweichung</source>
        <translation>Filter Abweichung</translation>
    </message>
    <message>
        <source>Filter Zeit in Sekunden</source>
        <translation>Filter Zeit in Sekunden</translation>
    </message>
    <message>
        <source>Filter Zeitpunkt</source>
        <translation>Filter Zeitpunkt</translation>
    </message>
    <message>
        <source>Impuls</source>
        <translation>Impuls</translation>
    </message>
    <message>
        <source>Kanal</source>
        <translation>Kanal</translation>
    </message>
    <message>
        <source>Kanal aktiv</source>
        <translation>Kanal aktiv</translation>
    </message>
    <message>
        <source>Kein Zeitpunkt</source>
        <translation>Kein Zeitpunkt</translation>
    </message>
    <message>
        <source>Keine</source>
        <translation>Keine</translation>
    </message>
    <message>
        <source>Keine anzeigen</source>
        <translation>Keine anzeigen</translation>
    </message>
    <message>
        <source>Kreis</source>
        <translation>Kreis</translation>
    </message>
    <message>
        <source>Kreis + Plus</source>
        <translation>Kreis + Plus</translation>
    </message>
    <message>
        <source>Kreuz</source>
        <translation>Kreuz</translation>
    </message>
    <message>
        <source>Kreuz + Kreis</source>
        <translation>Kreuz + Kreis</translation>
    </message>
    <message>
        <source>Linie</source>
        <translation>Linie</translation>
    </message>
    <message>
        <source>Max. Anzahl Datensätze</source>
        <translation>Max. Anzahl Datensätze</translation>
    </message>
    <message>
        <source>Max. Anzahl Datensätze (~%1MB)</source>
        <translation>Max. Anzahl Datensätze (~%1MB)</translation>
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
        <translation>Monat</translation>
    </message>
    <message>
        <source>Name für Anzeige</source>
        <translation>Name für Anzeige</translation>
    </message>
    <message>
        <source>Nur Änderungen aufzeichnen</source>
        <translation>Nur Änderungen aufzeichnen</translation>
    </message>
    <message>
        <source>Offset</source>
        <translation>Offset</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>Ok</translation>
    </message>
    <message>
        <source>Parameter Aufzeichnung</source>
        <translation>Parameter Aufzeichnung</translation>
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
        <translation>Punkt</translation>
    </message>
    <message>
        <source>Rechteck</source>
        <translation>Rechteck</translation>
    </message>
    <message>
        <source>Rechteck + Kreuz</source>
        <translation>Rechteck + Kreuz</translation>
    </message>
    <message>
        <source>Rechteck + Plus</source>
        <translation>Rechteck + Plus</translation>
    </message>
    <message>
        <source>Rechteck Datenpunkt links</source>
        <translation>Rechteck Datenpunkt links</translation>
    </message>
    <message>
        <source>Rechteck Datenpunkt mitte</source>
        <translation>Rechteck Datenpunkt mitte</translation>
    </message>
    <message>
        <source>Rechteck Datenpunkt rechts</source>
        <translation>Rechteck Datenpunkt rechts</translation>
    </message>
    <message>
        <source>Stern</source>
        <translation>Stern</translation>
    </message>
    <message>
        <source>Stunde</source>
        <translation>Stunde</translation>
    </message>
    <message>
        <source>Tag</source>
        <translation>Tag</translation>
    </message>
    <message>
        <source>Woche</source>
        <translation>Woche</translation>
    </message>
</context>
<context>
    <name>CZT_Logger_Export</name>
    <message>
        <source>Aktualisieren</source>
        <translation>Aktualisieren</translation>
    </message>
    <message>
        <source>CSV Dateien (*.csv)</source>
        <translation>CSV Dateien (*.csv)</translation>
    </message>
    <message>
        <source>Datei speichern</source>
        <translation>Datei speichern</translation>
    </message>
    <message>
        <source>Daten Export</source>
        <translation>Daten Export</translation>
    </message>
    <message>
        <source>Datum</source>
        <translation>Datum</translation>
    </message>
    <message>
        <source>Fehler beim Schreiben der Datei!</source>
        <translation>Fehler beim Schreiben der Datei!</translation>
    </message>
    <message>
        <source>Fehler beim Öffnen der Datei!</source>
        <translation>Fehler beim Öffnen der Datei!</translation>
    </message>
    <message>
        <source>Format Datum</source>
        <translation>Format Datum</translation>
    </message>
    <message>
        <source>Format Zahl</source>
        <translation>Format Zahl</translation>
    </message>
    <message>
        <source>Format Zeit</source>
        <translation>Format Zeit</translation>
    </message>
    <message>
        <source>Keine Daten zur Anzeige vorhanden!
Bitte laden Sie erst die Daten vom Server.</source>
        <translation>Keine Daten zur Anzeige vorhanden!
Bitte laden Sie erst die Daten vom Server.</translation>
    </message>
    <message>
        <source>Quelladresse</source>
        <translation>Quelladresse</translation>
    </message>
    <message>
        <source>Quelle</source>
        <translation>Quelle</translation>
    </message>
    <message>
        <source>Semikolon</source>
        <translation>Semikolon</translation>
    </message>
    <message>
        <source>Speichern</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>Tabulator</source>
        <translation>Tabulator</translation>
    </message>
    <message>
        <source>Trennzeichen</source>
        <translation>Trennzeichen</translation>
    </message>
    <message>
        <source>Wert</source>
        <translation>Wert</translation>
    </message>
    <message>
        <source>Zeit</source>
        <translation>Zeit</translation>
    </message>
    <message>
        <source>Ziel</source>
        <translation>Ziel</translation>
    </message>
    <message>
        <source>Zieladresse</source>
        <translation>Zieladresse</translation>
    </message>
</context>
<context>
    <name>CZT_Logger_Main_Form</name>
    <message>
        <source>Eine Ansicht nimmt höchstens %1 Adressen auf. %2 Adressen wurden nicht hinzugefügt.</source>
        <translation>Eine Ansicht nimmt höchstens %1 Adressen auf. %2 Adressen wurden nicht hinzugefügt.</translation>
    </message>
    <message>
        <source>%1M Records</source>
        <translation>%1M Records</translation>
    </message>
    <message>
        <source>%1k Records</source>
        <translation>%1k Records</translation>
    </message>
    <message>
        <source>2 Tage</source>
        <translation>2 Tage</translation>
    </message>
    <message>
        <source>Adresse</source>
        <translation>Adresse</translation>
    </message>
    <message>
        <source>Aktuelle Ansicht wirklich löschen?</source>
        <translation>Aktuelle Ansicht wirklich löschen?</translation>
    </message>
    <message>
        <source>Aktuelle Woche</source>
        <translation>Aktuelle Woche</translation>
    </message>
    <message>
        <source>Aktuelles Monat</source>
        <translation>Aktuelles Monat</translation>
    </message>
    <message>
        <source>Ansicht Name ändern</source>
        <translation>Ansicht Name ändern</translation>
    </message>
    <message>
        <source>Ansicht hinzufügen</source>
        <translation>Ansicht hinzufügen</translation>
    </message>
    <message>
        <source>Ansicht konfigurieren</source>
        <translation>Ansicht konfigurieren</translation>
    </message>
    <message>
        <source>Ansicht löschen</source>
        <translation>Ansicht löschen</translation>
    </message>
    <message>
        <source>Ansicht rendern...</source>
        <translation>Ansicht rendern...</translation>
    </message>
    <message>
        <source>Aus Eingabefeld</source>
        <translation>Aus Eingabefeld</translation>
    </message>
    <message>
        <source>Automatische Farben</source>
        <translation>Automatische Farben</translation>
    </message>
    <message>
        <source>Bis:</source>
        <translation>Bis:</translation>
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
        <translation>Daten</translation>
    </message>
    <message>
        <source>Daten Export</source>
        <translation>Daten Export</translation>
    </message>
    <message>
        <source>Daten angefordert, bitte warten..</source>
        <translation>Daten angefordert, bitte warten..</translation>
    </message>
    <message>
        <source>Daten laden</source>
        <translation>Daten laden</translation>
    </message>
    <message>
        <source>Datenbank löschen</source>
        <translation>Datenbank löschen</translation>
    </message>
    <message>
        <source>Datenbank wirklich löschen? Dieser Vorgang kann nicht rückgängig gemacht werden!</source>
        <translation>Datenbank wirklich löschen? Dieser Vorgang kann nicht rückgängig gemacht werden!</translation>
    </message>
    <message>
        <source>Datentyp</source>
        <translation>Datentyp</translation>
    </message>
    <message>
        <source>Datum</source>
        <translation>Datum</translation>
    </message>
    <message>
        <source>Eigenschaften</source>
        <translation>Eigenschaften</translation>
    </message>
    <message>
        <source>Empfangen: %1 KB (%2)</source>
        <translation>Empfangen: %1 KB (%2)</translation>
    </message>
    <message>
        <source>Empfangen: %1 MB (%2)</source>
        <translation>Empfangen: %1 MB (%2)</translation>
    </message>
    <message>
        <source>Es läuft bereits eine Anfrage</source>
        <translation>Es läuft bereits eine Anfrage</translation>
    </message>
    <message>
        <source>Gestern</source>
        <translation>Gestern</translation>
    </message>
    <message>
        <source>Gruppe</source>
        <translation>Gruppe</translation>
    </message>
    <message>
        <source>Heute</source>
        <translation>Heute</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>Info</translation>
    </message>
    <message>
        <source>Keine Antwort der Steuerung</source>
        <translation>Keine Antwort der Steuerung</translation>
    </message>
    <message>
        <source>Keine Daten</source>
        <translation>Keine Daten</translation>
    </message>
    <message>
        <source>Legende</source>
        <translation>Legende</translation>
    </message>
    <message>
        <source>Lesen Init</source>
        <translation>Lesen Init</translation>
    </message>
    <message>
        <source>Lesen zyklisch</source>
        <translation>Lesen zyklisch</translation>
    </message>
    <message>
        <source>Letzte 4 Wochen</source>
        <translation>Letzte 4 Wochen</translation>
    </message>
    <message>
        <source>Letzte 7 Tage</source>
        <translation>Letzte 7 Tage</translation>
    </message>
    <message>
        <source>Live View</source>
        <translation>Live View</translation>
    </message>
    <message>
        <source>Löschen</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Mithöradressen</source>
        <translation>Mithöradressen</translation>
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
        <translation>Neuer Reiter</translation>
    </message>
    <message>
        <source>Plot konfigurieren</source>
        <translation>Plot konfigurieren</translation>
    </message>
    <message>
        <source>SQL Befehl</source>
        <translation>SQL Befehl</translation>
    </message>
    <message>
        <source>Von:</source>
        <translation>Von:</translation>
    </message>
    <message>
        <source>Vorherige Woche</source>
        <translation>Vorherige Woche</translation>
    </message>
    <message>
        <source>Vorheriges Monat</source>
        <translation>Vorheriges Monat</translation>
    </message>
    <message>
        <source>Wert</source>
        <translation>Wert</translation>
    </message>
    <message>
        <source>Wert: %1
%2</source>
        <translation>Wert: %1
%2</translation>
    </message>
    <message>
        <source>Zoom +</source>
        <translation>Zoom +</translation>
    </message>
    <message>
        <source>Zoom -</source>
        <translation>Zoom -</translation>
    </message>
    <message>
        <source>Zu viele Daten</source>
        <translation>Zu viele Daten</translation>
    </message>
</context>
<context>
    <name>CZT_Logger_SQL</name>
    <message>
        <source>Ausführen</source>
        <translation>Ausführen</translation>
    </message>
    <message>
        <source>Beenden</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>Befehle</source>
        <translation>Befehle</translation>
    </message>
    <message>
        <source>COUNT</source>
        <translation>COUNT</translation>
    </message>
    <message>
        <source>DELETE (Adresse)</source>
        <translation>DELETE (Adresse)</translation>
    </message>
    <message>
        <source>DELETE (Adresse+Datum)</source>
        <translation>DELETE (Adresse+Datum)</translation>
    </message>
    <message>
        <source>DELETE (Adresse+Wert)</source>
        <translation>DELETE (Adresse+Wert)</translation>
    </message>
    <message>
        <source>Das Zeichen &quot;%1&quot; (U+%2) kann nicht gesendet werden. Der Befehl wurde nicht gesendet.</source>
        <translation>Das Zeichen &quot;%1&quot; (U+%2) kann nicht gesendet werden. Der Befehl wurde nicht gesendet.</translation>
    </message>
    <message>
        <source>Keine Verbindung zur Steuerung</source>
        <translation>Keine Verbindung zur Steuerung</translation>
    </message>
    <message>
        <source>Eine Ergebniszeile hat %1 Spalten; die Tabelle zeigt die ersten %2.</source>
        <translation>Eine Ergebniszeile hat %1 Spalten; die Tabelle zeigt die ersten %2.</translation>
    </message>
    <message>
        <source>SELECT *</source>
        <translation>SELECT *</translation>
    </message>
    <message>
        <source>SELECT Adresse</source>
        <translation>SELECT Adresse</translation>
    </message>
    <message>
        <source>SELECT Datum</source>
        <translation>SELECT Datum</translation>
    </message>
    <message>
        <source>SELECT Datum Bereich</source>
        <translation>SELECT Datum Bereich</translation>
    </message>
    <message>
        <source>SQL Befehl</source>
        <translation>SQL Befehl</translation>
    </message>
    <message>
        <source>Spalten</source>
        <translation>Spalten</translation>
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
        <translation>Dezimalstellen Y</translation>
    </message>
    <message>
        <source>Dicke Linie</source>
        <translation>Dicke Linie</translation>
    </message>
    <message>
        <source>Einstellungen Ansicht</source>
        <translation>Einstellungen Ansicht</translation>
    </message>
    <message>
        <source>Farbe Hintergrund</source>
        <translation>Farbe Hintergrund</translation>
    </message>
    <message>
        <source>Farbe Raster</source>
        <translation>Farbe Raster</translation>
    </message>
    <message>
        <source>Legende anzeigen</source>
        <translation>Legende anzeigen</translation>
    </message>
    <message>
        <source>Live View Zeitachse</source>
        <translation>Live View Zeitachse</translation>
    </message>
    <message>
        <source>Plot</source>
        <translation>Plot</translation>
    </message>
</context>
</TS>
