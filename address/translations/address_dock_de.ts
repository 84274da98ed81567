<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE" sourcelanguage="de_DE">
<context>
    <name>CZT_Dlg_Dock_Address</name>
    <message>
        <source>Adressen</source>
        <translation>Adressen</translation>
    </message>
    <message>
        <source>Suchen</source>
        <translation>Suchen</translation>
    </message>
    <message>
        <source>Variablen</source>
        <translation>Variablen</translation>
    </message>
    <message>
        <source>Variable wirklich löschen?</source>
        <translation>Variable wirklich löschen?</translation>
    </message>
    <message>
        <source>Höchstens 16 Mithöradressen je Adresse.</source>
        <translation>Höchstens 16 Mithöradressen je Adresse.</translation>
    </message>
    <message>
        <source>Wert senden</source>
        <translation>Wert senden</translation>
    </message>
    <message>
        <source>Wert lesen</source>
        <translation>Wert lesen</translation>
    </message>
    <message>
        <source>Wert kopieren</source>
        <translation>Wert kopieren</translation>
    </message>
    <message>
        <source>Mittelgruppe hinzufügen</source>
        <translation>Mittelgruppe hinzufügen</translation>
    </message>
    <message>
        <source>Untergruppe hinzufügen</source>
        <translation>Untergruppe hinzufügen</translation>
    </message>
    <message>
        <source>Adressen kopieren</source>
        <translation>Adressen kopieren</translation>
    </message>
    <message>
        <source>Als Mithöradressen einfügen</source>
        <translation>Als Mithöradressen einfügen</translation>
    </message>
    <message>
        <source>Adresse Löschen</source>
        <translation>Adresse Löschen</translation>
    </message>
    <message>
        <source>Mithöradressen Löschen</source>
        <translation>Mithöradressen Löschen</translation>
    </message>
    <message>
        <source>Eigenschaften</source>
        <translation>Eigenschaften</translation>
    </message>
    <message>
        <source>Neue Hauptgruppe</source>
        <translation>Neue Hauptgruppe</translation>
    </message>
    <message>
        <source>Import/Export</source>
        <translation>Import/Export</translation>
    </message>
    <message>
        <source>Adressen importieren (ESF)</source>
        <translation>Adressen importieren (ESF)</translation>
    </message>
    <message>
        <source>Adressen importieren (ZTA)</source>
        <translation>Adressen importieren (ZTA)</translation>
    </message>
    <message>
        <source>Alle Adressen exportieren (ZTA)</source>
        <translation>Alle Adressen exportieren (ZTA)</translation>
    </message>
    <message>
        <source>Ausgewählte Adressen exportieren (ZTA)</source>
        <translation>Ausgewählte Adressen exportieren (ZTA)</translation>
    </message>
    <message>
        <source>Neue Hauptgruppe, Adressen importieren und exportieren</source>
        <translation>Neue Hauptgruppe, Adressen importieren und exportieren</translation>
    </message>
    <message>
        <source>Auswahl löschen</source>
        <translation>Auswahl löschen</translation>
    </message>
</context>
<context>
    <name>CZT_Dlg_Dock_Address_Drop_Label</name>
    <message>
        <source>Variablen via Drag &amp; Drop vom Adressfenster in dieses Fenster ziehen</source>
        <translation>Variablen via Drag &amp; Drop vom Adressfenster in dieses Fenster ziehen</translation>
    </message>
</context>
<context>
    <name>CZT_Dlg_SendValue</name>
    <message>
        <source>Wert senden</source>
        <translation>Wert senden</translation>
    </message>
    <message>
        <source>Adresse</source>
        <translation>Adresse</translation>
    </message>
    <message>
        <source>Datentyp</source>
        <translation>Datentyp</translation>
    </message>
    <message>
        <source>Integer</source>
        <translation>Integer</translation>
    </message>
    <message>
        <source>Fließkomma</source>
        <translation>Fließkomma</translation>
    </message>
    <message>
        <source>String</source>
        <translation>String</translation>
    </message>
    <message>
        <source>Datum</source>
        <translation>Datum</translation>
    </message>
    <message>
        <source>Zeit</source>
        <translation>Zeit</translation>
    </message>
    <message>
        <source>Senden</source>
        <translation>Senden</translation>
    </message>
    <message>
        <source>Das Zeichen „%1“ (U+%2) ist in Latin-1 nicht darstellbar.</source>
        <translation>Das Zeichen „%1“ (U+%2) ist in Latin-1 nicht darstellbar.</translation>
    </message>
</context>
</TS>
