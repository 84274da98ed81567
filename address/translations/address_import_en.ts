<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_GB" sourcelanguage="de_DE">
<context>
    <name>CZT_Dlg_Dock_Address</name>
    <message>
        <source>Datei öffnen</source>
        <translation>Open file</translation>
    </message>
    <message>
        <source>Datei speichern</source>
        <translation>Save file</translation>
    </message>
    <message>
        <source>ESF Dateien (*.esf)</source>
        <translation>ESF files (*.esf)</translation>
    </message>
    <message>
        <source>Adressen (*.zta)</source>
        <translation>Addresses (*.zta)</translation>
    </message>
</context>
<context>
    <name>ZT_Address_Import</name>
    <message>
        <source>Fehler beim Öffnen der Datei</source>
        <translation>Error opening the file</translation>
    </message>
    <message>
        <source>Fehler beim Lesen der Datei</source>
        <translation>Error reading the file</translation>
    </message>
    <message>
        <source>Fehler beim Speichern der Datei</source>
        <translation>Error saving the file</translation>
    </message>
    <message>
        <source>und %1 weitere</source>
        <translation>and %1 more</translation>
    </message>
    <message>
        <source>Keine Elemente markiert</source>
        <translation>No items selected</translation>
    </message>
</context>
<context>
    <name>CZT_Dlg_Import_ZTA</name>
    <message>
        <source>Adressen importieren</source>
        <translation>Import addresses</translation>
    </message>
    <message>
        <source>Offset Hauptgruppe</source>
        <translation>Main group offset</translation>
    </message>
    <message>
        <source>Offset Mittelgruppe</source>
        <translation>Middle group offset</translation>
    </message>
    <message>
        <source>Offset Untergruppe</source>
        <translation>Sub group offset</translation>
    </message>
    <message>
        <source>Auswahl importieren</source>
        <translation>Import selection</translation>
    </message>
    <message>
        <source>Alle importieren</source>
        <translation>Import all</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Hauptgruppe</source>
        <translation>Main group</translation>
    </message>
    <message>
        <source>Mittelgruppe</source>
        <translation>Middle group</translation>
    </message>
    <message>
        <source>Kommentar</source>
        <translation>Comment</translation>
    </message>
    <message>
        <source>Adresse</source>
        <translation>Address</translation>
    </message>
    <message>
        <source>Zeilen ohne lesbare Adresse übersprungen: %1</source>
        <translation>Lines without a readable address skipped: %1</translation>
    </message>
</context>
<context>
    <name>CZT_Dlg_Import_ESF</name>
    <message>
        <source>ESF Import</source>
        <translation>ESF import</translation>
    </message>
    <message>
        <source>Kopieren</source>
        <translation>Copy</translation>
    </message>
    <message>
        <source>Löschen</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>Einfügen</source>
        <translation>Paste</translation>
    </message>
    <message>
        <source>Sortierung ein- ausschalten</source>
        <translation>Sorting on/off</translation>
    </message>
    <message>
        <source>Neue Adressen</source>
        <translation>New addresses</translation>
    </message>
    <message>
        <source>1 Byte importieren als:</source>
        <translation>Import 1 byte as:</translation>
    </message>
    <message>
        <source>2 Byte importieren als:</source>
        <translation>Import 2 bytes as:</translation>
    </message>
    <message>
        <source>4 Byte importieren als:</source>
        <translation>Import 4 bytes as:</translation>
    </message>
    <message>
        <source>EIS 6 (0-100%)</source>
        <translation>EIS 6 (0-100%)</translation>
    </message>
    <message>
        <source>EIS 14 (Zählwert)</source>
        <translation>EIS 14 (counter)</translation>
    </message>
    <message>
        <source>EIS 5 (Float)</source>
        <translation>EIS 5 (float)</translation>
    </message>
    <message>
        <source>EIS 10 (Zählwert)</source>
        <translation>EIS 10 (counter)</translation>
    </message>
    <message>
        <source>EIS 9 (Float)</source>
        <translation>EIS 9 (float)</translation>
    </message>
    <message>
        <source>EIS 11 (Zählwert)</source>
        <translation>EIS 11 (counter)</translation>
    </message>
    <message>
        <source>Bestehende Adressen</source>
        <translation>Existing addresses</translation>
    </message>
    <message>
        <source>Datentyp beibehalten</source>
        <translation>Keep data type</translation>
    </message>
    <message>
        <source>Bezeichnung beibehalten</source>
        <translation>Keep name</translation>
    </message>
    <message>
        <source>Mithöradressen nicht importieren</source>
        <translation>Do not import listening addresses</translation>
    </message>
    <message>
        <source>Mithöradressen zusammenführen</source>
        <translation>Merge listening addresses</translation>
    </message>
    <message>
        <source>Mithöradressen ersetzen</source>
        <translation>Replace listening addresses</translation>
    </message>
    <message>
        <source>Auswahl importieren</source>
        <translation>Import selection</translation>
    </message>
    <message>
        <source>Alle importieren</source>
        <translation>Import all</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Hauptgruppe</source>
        <translation>Main group</translation>
    </message>
    <message>
        <source>Mittelgruppe</source>
        <translation>Middle group</translation>
    </message>
    <message>
        <source>Kommentar</source>
        <translation>Comment</translation>
    </message>
    <message>
        <source>EIS Typ</source>
        <translation>EIS type</translation>
    </message>
    <message>
        <source>Adresse</source>
        <translation>Address</translation>
    </message>
    <message>
        <source>Mith.</source>
        <translation>Listen.</translation>
    </message>
    <message>
        <source>Höchstens 16 Mithöradressen je Adresse; nicht alle übernommen bei: %1</source>
        <translation>At most 16 listening addresses per address; not all taken over for: %1</translation>
    </message>
</context>
</TS>
