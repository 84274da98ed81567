<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_GB" sourcelanguage="de_DE">
<context>
    <name>CZT_Dlg_Dock_Address</name>
    <message>
        <source>Adressen</source>
        <translation>Addresses</translation>
    </message>
    <message>
        <source>Suchen</source>
        <translation>Search</translation>
    </message>
    <message>
        <source>Variablen</source>
        <translation>Variables</translation>
    </message>
    <message>
        <source>Variable wirklich löschen?</source>
        <translation>Really delete the variable?</translation>
    </message>
    <message>
        <source>Höchstens 16 Mithöradressen je Adresse.</source>
        <translation>At most 16 listening addresses per address.</translation>
    </message>
    <message>
        <source>Wert senden</source>
        <translation>Send value</translation>
    </message>
    <message>
        <source>Wert lesen</source>
        <translation>Read value</translation>
    </message>
    <message>
        <source>Wert kopieren</source>
        <translation>Copy value</translation>
    </message>
    <message>
        <source>Mittelgruppe hinzufügen</source>
        <translation>Add middle group</translation>
    </message>
    <message>
        <source>Untergruppe hinzufügen</source>
        <translation>Add sub group</translation>
    </message>
    <message>
        <source>Adressen kopieren</source>
        <translation>Copy addresses</translation>
    </message>
    <message>
        <source>Als Mithöradressen einfügen</source>
        <translation>Paste as listening addresses</translation>
    </message>
    <message>
        <source>Adresse Löschen</source>
        <translation>Delete address</translation>
    </message>
    <message>
        <source>Mithöradressen Löschen</source>
        <translation>Delete listening addresses</translation>
    </message>
    <message>
        <source>Eigenschaften</source>
        <translation>Properties</translation>
    </message>
    <message>
        <source>Neue Hauptgruppe</source>
        <translation>New main group</translation>
    </message>
    <message>
        <source>Import/Export</source>
        <translation>Import/Export</translation>
    </message>
    <message>
        <source>Adressen importieren (ESF)</source>
        <translation>Import addresses (ESF)</translation>
    </message>
    <message>
        <source>Adressen importieren (ZTA)</source>
        <translation>Import addresses (ZTA)</translation>
    </message>
    <message>
        <source>Alle Adressen exportieren (ZTA)</source>
        <translation>Export all addresses (ZTA)</translation>
    </message>
    <message>
        <source>Ausgewählte Adressen exportieren (ZTA)</source>
        <translation>Export selected addresses (ZTA)</translation>
    </message>
    <message>
        <source>Neue Hauptgruppe, Adressen importieren und exportieren</source>
        <translation>New main group, import and export addresses</translation>
    </message>
    <message>
        <source>Auswahl löschen</source>
        <translation>Delete the selection</translation>
    </message>
</context>
<context>
    <name>CZT_Dlg_Dock_Address_Drop_Label</name>
    <message>
        <source>Variablen via Drag &amp; Drop vom Adressfenster in dieses Fenster ziehen</source>
        <translation>Drag variables from the address window into this field</translation>
    </message>
</context>
<context>
    <name>CZT_Dlg_SendValue</name>
    <message>
        <source>Wert senden</source>
        <translation>Send value</translation>
    </message>
    <message>
        <source>Adresse</source>
        <translation>Address</translation>
    </message>
    <message>
        <source>Datentyp</source>
        <translation>Data type</translation>
    </message>
    <message>
        <source>Integer</source>
        <translation>Integer</translation>
    </message>
    <message>
        <source>Fließkomma</source>
        <translation>Floating point</translation>
    </message>
    <message>
        <source>String</source>
        <translation>String</translation>
    </message>
    <message>
        <source>Datum</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>Zeit</source>
        <translation>Time</translation>
    </message>
    <message>
        <source>Senden</source>
        <translation>Send</translation>
    </message>
    <message>
        <source>Das Zeichen „%1“ (U+%2) ist in Latin-1 nicht darstellbar.</source>
        <translation>The character &quot;%1&quot; (U+%2) cannot be written in Latin-1.</translation>
    </message>
</context>
</TS>
