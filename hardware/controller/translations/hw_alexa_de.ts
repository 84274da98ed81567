<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE" sourcelanguage="de_DE">
<context>
    <name>CZT_HW_Settings_Alexa</name>
    <message>
        <source>Alexa</source>
        <translation>Alexa</translation>
    </message>
    <message>
        <source>Verwenden</source>
        <translation>Verwenden</translation>
    </message>
    <message>
        <source>Neu / Hinzufügen</source>
        <translation>Neu / Hinzufügen</translation>
    </message>
    <message>
        <source>Löschen</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Variablen via Drag &amp; Drop in das Gerät ziehen, Änderung Name mit Doppelklick:</source>
        <translation>Variablen via Drag &amp; Drop in das Gerät ziehen, Änderung Name mit Doppelklick:</translation>
    </message>
    <message>
        <source>Alexa Name</source>
        <translation>Alexa Name</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>ID</translation>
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
        <source>Typ</source>
        <translation>Typ</translation>
    </message>
    <message>
        <source>Gerät %1</source>
        <translation>Gerät %1</translation>
    </message>
    <message>
        <source>Gerät/Adressen wirklich löschen?</source>
        <translation>Gerät/Adressen wirklich löschen?</translation>
    </message>
    <message>
        <source>Zu viele Adressen ausgewählt.
Es dürfen maximal eine EIS1 und eine EIS6 Adresse mit einem Gerät verknüpft sein.</source>
        <translation>Zu viele Adressen ausgewählt.
Es dürfen maximal eine EIS1 und eine EIS6 Adresse mit einem Gerät verknüpft sein.</translation>
    </message>
    <message>
        <source>Es dürfen maximal eine EIS1 und eine EIS6 Adresse mit einem Gerät verknüpft sein.</source>
        <translation>Es dürfen maximal eine EIS1 und eine EIS6 Adresse mit einem Gerät verknüpft sein.</translation>
    </message>
    <message>
        <source>Es dürfen nur EIS1 und EIS6 Adressen mit einem Gerät verknüpft werden.</source>
        <translation>Es dürfen nur EIS1 und EIS6 Adressen mit einem Gerät verknüpft werden.</translation>
    </message>
</context>
</TS>
