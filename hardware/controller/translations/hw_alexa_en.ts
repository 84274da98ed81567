<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US" sourcelanguage="de_DE">
<context>
    <name>CZT_HW_Settings_Alexa</name>
    <message>
        <source>Alexa</source>
        <translation>Alexa</translation>
    </message>
    <message>
        <source>Verwenden</source>
        <translation>Use</translation>
    </message>
    <message>
        <source>Neu / Hinzufügen</source>
        <translation>New / Add</translation>
    </message>
    <message>
        <source>Löschen</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>Variablen via Drag &amp; Drop in das Gerät ziehen, Änderung Name mit Doppelklick:</source>
        <translation>Drag and drop variables onto the device, double-click to change the name:</translation>
    </message>
    <message>
        <source>Alexa Name</source>
        <translation>Alexa name</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>ID</translation>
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
        <source>Typ</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>Gerät %1</source>
        <translation>Device %1</translation>
    </message>
    <message>
        <source>Gerät/Adressen wirklich löschen?</source>
        <translation>Really delete the device/addresses?</translation>
    </message>
    <message>
        <source>Zu viele Adressen ausgewählt.
Es dürfen maximal eine EIS1 und eine EIS6 Adresse mit einem Gerät verknüpft sein.</source>
        <translation>Too many addresses selected.
At most one EIS1 and one EIS6 address may be linked to a device.</translation>
    </message>
    <message>
        <source>Es dürfen maximal eine EIS1 und eine EIS6 Adresse mit einem Gerät verknüpft sein.</source>
        <translation>At most one EIS1 and one EIS6 address may be linked to a device.</translation>
    </message>
    <message>
        <source>Es dürfen nur EIS1 und EIS6 Adressen mit einem Gerät verknüpft werden.</source>
        <translation>Only EIS1 and EIS6 addresses may be linked to a device.</translation>
    </message>
</context>
</TS>
