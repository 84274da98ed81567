<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_GB" sourcelanguage="de_DE">
<context>
    <name>CZT_Dlg_Settings</name>
    <message>
        <source>Empfänger neuer Mail-Bausteine</source>
        <translation>Recipient of new mail blocks</translation>
    </message>
</context>
</TS>
