<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_GB" sourcelanguage="de_DE">
<context>
    <name>CZT_Dlg_Logic_Control_Properties</name>
    <message>
        <source>Eigenschaften</source>
        <translation>Properties</translation>
    </message>
    <message>
        <source>Aktiv</source>
        <translation>Active</translation>
    </message>
    <message>
        <source>Ausführung bei Änderung (Standard)</source>
        <translation>Execute on change (default)</translation>
    </message>
    <message>
        <source>Ausführung bei Telegramm (nur KNX Adressen am Eingang)</source>
        <translation>Execute on telegram (KNX addresses at the input only)</translation>
    </message>
    <message>
        <source>Zyklisch senden</source>
        <translation>Send cyclically</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Name oder Kommentar</source>
        <translation>Name or comment</translation>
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
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Übernehmen</source>
        <translation>Apply</translation>
    </message>
</context>
<context>
    <name>CZT_Logic_Control_Container</name>
    <message>
        <source>Es kann nur Eingang mit Ausgang oder Ausgang mit Eingang verbunden werden!</source>
        <translation>Only an input can be connected to an output, or an output to an input!</translation>
    </message>
    <message>
        <source>Quelle und Ziel dürfen nicht identisch sein!</source>
        <translation>Source and target must not be the same!</translation>
    </message>
</context>
<context>
    <name>CZT_Logic_Control</name>
    <message>
        <source>Nur möglich wenn Play ausgeschaltet ist.</source>
        <translation>Only possible while Play is switched off.</translation>
    </message>
</context>
</TS>
