<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE" sourcelanguage="de_DE">
<context>
    <name>CZT_Dlg_Logic_Control_Properties</name>
    <message>
        <source>Eigenschaften</source>
        <translation>Eigenschaften</translation>
    </message>
    <message>
        <source>Aktiv</source>
        <translation>Aktiv</translation>
    </message>
    <message>
        <source>Ausführung bei Änderung (Standard)</source>
        <translation>Ausführung bei Änderung (Standard)</translation>
    </message>
    <message>
        <source>Ausführung bei Telegramm (nur KNX Adressen am Eingang)</source>
        <translation>Ausführung bei Telegramm (nur KNX Adressen am Eingang)</translation>
    </message>
    <message>
        <source>Zyklisch senden</source>
        <translation>Zyklisch senden</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Name oder Kommentar</source>
        <translation>Name oder Kommentar</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Übernehmen</source>
        <translation>Übernehmen</translation>
    </message>
</context>
<context>
    <name>CZT_Logic_Control_Container</name>
    <message>
        <source>Es kann nur Eingang mit Ausgang oder Ausgang mit Eingang verbunden werden!</source>
        <translation>Es kann nur Eingang mit Ausgang oder Ausgang mit Eingang verbunden werden!</translation>
    </message>
    <message>
        <source>Quelle und Ziel dürfen nicht identisch sein!</source>
        <translation>Quelle und Ziel dürfen nicht identisch sein!</translation>
    </message>
</context>
<context>
    <name>CZT_Logic_Control</name>
    <message>
        <source>Nur möglich wenn Play ausgeschaltet ist.</source>
        <translation>Nur möglich wenn Play ausgeschaltet ist.</translation>
    </message>
</context>
</TS>
