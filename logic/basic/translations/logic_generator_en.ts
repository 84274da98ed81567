<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_GB" sourcelanguage="de_DE">
<context>
    <name>ZT_Logic_Address_Generator</name>
    <message>
        <source>Adressen generieren</source>
        <translation>Generate addresses</translation>
    </message>
    <message>
        <source>Startadresse (Format: 1/1/1)</source>
        <translation>Start address (format: 1/1/1)</translation>
    </message>
    <message>
        <source>Mittelgruppe</source>
        <translation>Middle group</translation>
    </message>
    <message>
        <source>Adresse nicht gültig! Bitte geben Sie eine Adresse im Format &quot;hg/mg/ug&quot; z.B. &quot;100/0/0&quot; an.</source>
        <translation>Invalid address! Please enter an address in the format &quot;hg/mg/ug&quot;, e.g. &quot;100/0/0&quot;.</translation>
    </message>
    <message>
        <source>Adresse bereits vorhanden, löschen?</source>
        <translation>Address already exists, delete?</translation>
    </message>
    <message>
        <source>Variablen erfolgreich generiert</source>
        <translation>Variables generated successfully</translation>
    </message>
</context>
</TS>
