<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE" sourcelanguage="de_DE">
<context>
    <name>ZT_Logic_Address_Generator</name>
    <message>
        <source>Adressen generieren</source>
        <translation>Adressen generieren</translation>
    </message>
    <message>
        <source>Startadresse (Format: 1/1/1)</source>
        <translation>Startadresse (Format: 1/1/1)</translation>
    </message>
    <message>
        <source>Mittelgruppe</source>
        <translation>Mittelgruppe</translation>
    </message>
    <message>
        <source>Adresse nicht gültig! Bitte geben Sie eine Adresse im Format &quot;hg/mg/ug&quot; z.B. &quot;100/0/0&quot; an.</source>
        <translation>Adresse nicht gültig! Bitte geben Sie eine Adresse im Format &quot;hg/mg/ug&quot; z.B. &quot;100/0/0&quot; an.</translation>
    </message>
    <message>
        <source>Adresse bereits vorhanden, löschen?</source>
        <translation>Adresse bereits vorhanden, löschen?</translation>
    </message>
    <message>
        <source>Variablen erfolgreich generiert</source>
        <translation>Variablen erfolgreich generiert</translation>
    </message>
</context>
</TS>
