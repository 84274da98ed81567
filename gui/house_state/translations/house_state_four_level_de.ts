<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>CZT_Gui_Control_App_Hausstatus_HMLO</name>
    <message>
        <source>Ansicht</source>
        <translation>Ansicht</translation>
    </message>
    <message>
        <source>Ausgang</source>
        <translation>Ausgang</translation>
    </message>
    <message>
        <source>Darstellung</source>
        <translation>Darstellung</translation>
    </message>
    <message>
        <source>Gruppe Dimmen</source>
        <translation>Gruppe Dimmen</translation>
    </message>
    <message>
        <source>Hausstatus</source>
        <translation>Hausstatus</translation>
    </message>
    <message>
        <source>High_KZ</source>
        <translation>High_KZ</translation>
    </message>
    <message>
        <source>High_LED</source>
        <translation>High_LED</translation>
    </message>
    <message>
        <source>High_LZ</source>
        <translation>High_LZ</translation>
    </message>
    <message>
        <source>Hintergrund</source>
        <translation>Hintergrund</translation>
    </message>
    <message>
        <source>Horizontal</source>
        <translation>Horizontal</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>Keine Logiken von Typ HMLO vorhanden. Legen Sie zuerst Logiken vom Typ HMLO an um diese dann mit Bedienelemente zu verknüpfen.</source>
        <translation>Keine Logiken von Typ HMLO vorhanden. Legen Sie zuerst Logiken vom Typ HMLO an um diese dann mit Bedienelemente zu verknüpfen.</translation>
    </message>
    <message>
        <source>Low_KZ</source>
        <translation>Low_KZ</translation>
    </message>
    <message>
        <source>Low_LED</source>
        <translation>Low_LED</translation>
    </message>
    <message>
        <source>Low_LZ</source>
        <translation>Low_LZ</translation>
    </message>
    <message>
        <source>Middle_KZ</source>
        <translation>Middle_KZ</translation>
    </message>
    <message>
        <source>Middle_LED</source>
        <translation>Middle_LED</translation>
    </message>
    <message>
        <source>Middle_LZ</source>
        <translation>Middle_LZ</translation>
    </message>
    <message>
        <source>Off_KZ</source>
        <translation>Off_KZ</translation>
    </message>
    <message>
        <source>Off_LED</source>
        <translation>Off_LED</translation>
    </message>
    <message>
        <source>Off_LZ</source>
        <translation>Off_LZ</translation>
    </message>
    <message>
        <source>Popup</source>
        <translation>Popup</translation>
    </message>
    <message>
        <source>Rahmen</source>
        <translation>Rahmen</translation>
    </message>
    <message>
        <source>Schrift</source>
        <translation>Schrift</translation>
    </message>
    <message>
        <source>Schrift/Linie</source>
        <translation>Schrift/Linie</translation>
    </message>
    <message>
        <source>Speichern immer erlauben</source>
        <translation>Speichern immer erlauben</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Text</translation>
    </message>
    <message>
        <source>Titelleiste</source>
        <translation>Titelleiste</translation>
    </message>
    <message>
        <source>Vertikal</source>
        <translation>Vertikal</translation>
    </message>
    <message>
        <source>Vordergrund</source>
        <translation>Vordergrund</translation>
    </message>
    <message>
        <source>Zeit speichern</source>
        <translation>Zeit speichern</translation>
    </message>
</context>
<context>
    <name>CZT_Gui_Control_App_Hausstatus_HMLO_Popup_Bearbeiten</name>
    <message>
        <source>Beenden</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>Gruppen H</source>
        <translation>Gruppen H</translation>
    </message>
    <message>
        <source>Gruppen L</source>
        <translation>Gruppen L</translation>
    </message>
    <message>
        <source>Gruppen M</source>
        <translation>Gruppen M</translation>
    </message>
    <message>
        <source>Gruppen O</source>
        <translation>Gruppen O</translation>
    </message>
    <message>
        <source>LED setzen</source>
        <translation>LED setzen</translation>
    </message>
    <message>
        <source>Speichern</source>
        <translation>Speichern</translation>
    </message>
</context>
<context>
    <name>CZT_Gui_Control_App_Hausstatus_HMLO_Popup_Gruppe_Einstellen</name>
    <message>
        <source>Aus</source>
        <translation>Aus</translation>
    </message>
    <message>
        <source>Ein</source>
        <translation>Ein</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>CZT_Gui_Control_App_Hausstatus_HMLO_Popup_Hausstatus</name>
    <message>
        <source>Aus</source>
        <translation>Aus</translation>
    </message>
</context>
<context>
    <name>CZT_Gui_Control_App_Hausstatus_HMLO_Popup_Schalten</name>
    <message>
        <source>+</source>
        <translation>+</translation>
    </message>
    <message>
        <source>-</source>
        <translation>-</translation>
    </message>
    <message>
        <source>Beenden</source>
        <translation>Beenden</translation>
    </message>
</context>
</TS>
