<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_GB" sourcelanguage="de_DE">
<context>
    <name>CZT_Dlg_LOGIC_Properties_Addr</name>
    <message>
        <source>AC</source>
        <translation>AC</translation>
    </message>
    <message>
        <source>Adresse</source>
        <translation>Address</translation>
    </message>
    <message>
        <source>Eigenschaften</source>
        <translation>Properties</translation>
    </message>
    <message>
        <source>Löschen</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Verbindung suchen</source>
        <translation>Find connection</translation>
    </message>
</context>
<context>
    <name>CZT_Dlg_Logic_Properties_Page</name>
    <message>
        <source>Abbrechen</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Eigenschaften Seite</source>
        <translation>Page properties</translation>
    </message>
    <message>
        <source>Min. Größe Logiken in Zeichen</source>
        <translation>Min. block size in characters</translation>
    </message>
    <message>
        <source>Name Seite</source>
        <translation>Page name</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Verzögert aktivieren</source>
        <translation>Delayed activation</translation>
    </message>
    <message>
        <source>Übernehmen</source>
        <translation>Apply</translation>
    </message>
</context>
<context>
    <name>CZT_Dlg_Logic_Select_Page</name>
    <message>
        <source>GUID</source>
        <translation>GUID</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Navigation</source>
        <translation>Navigation</translation>
    </message>
</context>
</TS>
