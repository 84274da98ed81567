<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE" sourcelanguage="de_DE">
<context>
    <name>CZT_Dlg_Dock_Address</name>
    <message>
        <source>Datei öffnen</source>
        <translation>Datei öffnen</translation>
    </message>
    <message>
        <source>Datei speichern</source>
        <translation>Datei speichern</translation>
    </message>
    <message>
        <source>ESF Dateien (*.esf)</source>
        <translation>ESF Dateien (*.esf)</translation>
    </message>
    <message>
        <source>Adressen (*.zta)</source>
        <translation>Adressen (*.zta)</translation>
    </message>
</context>
<context>
    <name>ZT_Address_Import</name>
    <message>
        <source>Fehler beim Öffnen der Datei</source>
        <translation>Fehler beim Öffnen der Datei</translation>
    </message>
    <message>
        <source>Fehler beim Lesen der Datei</source>
        <translation>Fehler beim Lesen der Datei</translation>
    </message>
    <message>
        <source>Fehler beim Speichern der Datei</source>
        <translation>Fehler beim Speichern der Datei</translation>
    </message>
    <message>
        <source>und %1 weitere</source>
        <translation>und %1 weitere</translation>
    </message>
    <message>
        <source>Keine Elemente markiert</source>
        <translation>Keine Elemente markiert</translation>
    </message>
</context>
<context>
    <name>CZT_Dlg_Import_ZTA</name>
    <message>
        <source>Adressen importieren</source>
        <translation>Adressen importieren</translation>
    </message>
    <message>
        <source>Offset Hauptgruppe</source>
        <translation>Offset Hauptgruppe</translation>
    </message>
    <message>
        <source>Offset Mittelgruppe</source>
        <translation>Offset Mittelgruppe</translation>
    </message>
    <message>
        <source>Offset Untergruppe</source>
        <translation>Offset Untergruppe</translation>
    </message>
    <message>
        <source>Auswahl importieren</source>
        <translation>Auswahl importieren</translation>
    </message>
    <message>
        <source>Alle importieren</source>
        <translation>Alle importieren</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Hauptgruppe</source>
        <translation>Hauptgruppe</translation>
    </message>
    <message>
        <source>Mittelgruppe</source>
        <translation>Mittelgruppe</translation>
    </message>
    <message>
        <source>Kommentar</source>
        <translation>Kommentar</translation>
    </message>
    <message>
        <source>Adresse</source>
        <translation>Adresse</translation>
    </message>
    <message>
        <source>Zeilen ohne lesbare Adresse übersprungen: %1</source>
        <translation>Zeilen ohne lesbare Adresse übersprungen: %1</translation>
    </message>
</context>
<context>
    <name>CZT_Dlg_Import_ESF</name>
    <message>
        <source>ESF Import</source>
        <translation>ESF Import</translation>
    </message>
    <message>
        <source>Kopieren</source>
        <translation>Kopieren</translation>
    </message>
    <message>
        <source>Löschen</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Einfügen</source>
        <translation>Einfügen</translation>
    </message>
    <message>
        <source>Sortierung ein- ausschalten</source>
        <translation>Sortierung ein- ausschalten</translation>
    </message>
    <message>
        <source>Neue Adressen</source>
        <translation>Neue Adressen</translation>
    </message>
    <message>
        <source>1 Byte importieren als:</source>
        <translation>1 Byte importieren als:</translation>
    </message>
    <message>
        <source>2 Byte importieren als:</source>
        <translation>2 Byte importieren als:</translation>
    </message>
    <message>
        <source>4 Byte importieren als:</source>
        <translation>4 Byte importieren als:</translation>
    </message>
    <message>
        <source>EIS 6 (0-100%)</source>
        <translation>EIS 6 (0-100%)</translation>
    </message>
    <message>
        <source>EIS 14 (Zählwert)</source>
        <translation>EIS 14 (Zählwert)</translation>
    </message>
    <message>
        <source>EIS 5 (Float)</source>
        <translation>EIS 5 (Float)</translation>
    </message>
    <message>
        <source>EIS 10 (Zählwert)</source>
        <translation>EIS 10 (Zählwert)</translation>
    </message>
    <message>
        <source>EIS 9 (Float)</source>
        <translation>EIS 9 (Float)</translation>
    </message>
    <message>
        <source>EIS 11 (Zählwert)</source>
        <translation>EIS 11 (Zählwert)</translation>
    </message>
    <message>
        <source>Bestehende Adressen</source>
        <translation>Bestehende Adressen</translation>
    </message>
    <message>
        <source>Datentyp beibehalten</source>
        <translation>Datentyp beibehalten</translation>
    </message>
    <message>
        <source>Bezeichnung beibehalten</source>
        <translation>Bezeichnung beibehalten</translation>
    </message>
    <message>
        <source>Mithöradressen nicht importieren</source>
        <translation>Mithöradressen nicht importieren</translation>
    </message>
    <message>
        <source>Mithöradressen zusammenführen</source>
        <translation>Mithöradressen zusammenführen</translation>
    </message>
    <message>
        <source>Mithöradressen ersetzen</source>
        <translation>Mithöradressen ersetzen</translation>
    </message>
    <message>
        <source>Auswahl importieren</source>
        <translation>Auswahl importieren</translation>
    </message>
    <message>
        <source>Alle importieren</source>
        <translation>Alle importieren</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Hauptgruppe</source>
        <translation>Hauptgruppe</translation>
    </message>
    <message>
        <source>Mittelgruppe</source>
        <translation>Mittelgruppe</translation>
    </message>
    <message>
        <source>Kommentar</source>
        <translation>Kommentar</translation>
    </message>
    <message>
        <source>EIS Typ</source>
        <translation>EIS Typ</translation>
    </message>
    <message>
        <source>Adresse</source>
        <translation>Adresse</translation>
    </message>
    <message>
        <source>Mith.</source>
        <translation>Mith.</translation>
    </message>
    <message>
        <source>Höchstens 16 Mithöradressen je Adresse; nicht alle übernommen bei: %1</source>
        <translation>Höchstens 16 Mithöradressen je Adresse; nicht alle übernommen bei: %1</translation>
    </message>
</context>
</TS>
