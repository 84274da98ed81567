<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name>CZT_Gui_Control_App_Hausstatus_HMLO</name>
    <message>
        <source>Ansicht</source>
        <translation>View</translation>
    </message>
    <message>
        <source>Ausgang</source>
        <translation>Output</translation>
    </message>
    <message>
        <source>Darstellung</source>
        <translation>Appearance</translation>
    </message>
    <message>
        <source>Gruppe Dimmen</source>
        <translation>Group dimming</translation>
    </message>
    <message>
        <source>Hausstatus</source>
        <translation>House state</translation>
    </message>
    <message>
        <source>High_KZ</source>
        <translation>High_short</translation>
    </message>
    <message>
        <source>High_LED</source>
        <translation>High_LED</translation>
    </message>
    <message>
        <source>High_LZ</source>
        <translation>High_long</translation>
    </message>
    <message>
        <source>Hintergrund</source>
        <translation>Background</translation>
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
        <translation>There are no logic blocks of type HMLO. First create logic blocks of type HMLO, then link them with operating elements.</translation>
    </message>
    <message>
        <source>Low_KZ</source>
        <translation>Low_short</translation>
    </message>
    <message>
        <source>Low_LED</source>
        <translation>Low_LED</translation>
    </message>
    <message>
        <source>Low_LZ</source>
        <translation>Low_long</translation>
    </message>
    <message>
        <source>Middle_KZ</source>
        <translation>Middle_short</translation>
    </message>
    <message>
        <source>Middle_LED</source>
        <translation>Middle_LED</translation>
    </message>
    <message>
        <source>Middle_LZ</source>
        <translation>Middle_long</translation>
    </message>
    <message>
        <source>Off_KZ</source>
        <translation>Off_short</translation>
    </message>
    <message>
        <source>Off_LED</source>
        <translation>Off_LED</translation>
    </message>
    <message>
        <source>Off_LZ</source>
        <translation>Off_long</translation>
    </message>
    <message>
        <source>Popup</source>
        <translation>Popup</translation>
    </message>
    <message>
        <source>Rahmen</source>
        <translation>Frame</translation>
    </message>
    <message>
        <source>Schrift</source>
        <translation>Font</translation>
    </message>
    <message>
        <source>Schrift/Linie</source>
        <translation>Font/line</translation>
    </message>
    <message>
        <source>Speichern immer erlauben</source>
        <translation>Always allow storing</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Text</translation>
    </message>
    <message>
        <source>Titelleiste</source>
        <translation>Title bar</translation>
    </message>
    <message>
        <source>Vertikal</source>
        <translation>Vertical</translation>
    </message>
    <message>
        <source>Vordergrund</source>
        <translation>Foreground</translation>
    </message>
    <message>
        <source>Zeit speichern</source>
        <translation>Storing time</translation>
    </message>
</context>
<context>
    <name>CZT_Gui_Control_App_Hausstatus_HMLO_Popup_Bearbeiten</name>
    <message>
        <source>Beenden</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Gruppen H</source>
        <translation>Groups H</translation>
    </message>
    <message>
        <source>Gruppen L</source>
        <translation>Groups L</translation>
    </message>
    <message>
        <source>Gruppen M</source>
        <translation>Groups M</translation>
    </message>
    <message>
        <source>Gruppen O</source>
        <translation>Groups O</translation>
    </message>
    <message>
        <source>LED setzen</source>
        <translation>Set LED</translation>
    </message>
    <message>
        <source>Speichern</source>
        <translation>Store</translation>
    </message>
</context>
<context>
    <name>CZT_Gui_Control_App_Hausstatus_HMLO_Popup_Gruppe_Einstellen</name>
    <message>
        <source>Aus</source>
        <translation>Off</translation>
    </message>
    <message>
        <source>Ein</source>
        <translation>On</translation>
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
        <translation>Off</translation>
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
        <translation>Close</translation>
    </message>
</context>
</TS>
