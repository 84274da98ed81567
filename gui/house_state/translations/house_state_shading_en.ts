<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name>CZT_Gui_Control_App_Hausstatus_Beschattung</name>
    <message>
        <source>A%1 Höhe</source>
        <translation>A%1 height</translation>
    </message>
    <message>
        <source>A%1 Lamelle</source>
        <translation>A%1 slat</translation>
    </message>
    <message>
        <source>Ansicht</source>
        <translation>View</translation>
    </message>
    <message>
        <source>Azimut</source>
        <translation>Azimuth</translation>
    </message>
    <message>
        <source>Darstellung</source>
        <translation>Appearance</translation>
    </message>
    <message>
        <source>Elevation</source>
        <translation>Elevation</translation>
    </message>
    <message>
        <source>Freigabe</source>
        <translation>Enable</translation>
    </message>
    <message>
        <source>Grundriss</source>
        <translation>Floor plan</translation>
    </message>
    <message>
        <source>Grundriss Rotation</source>
        <translation>Floor plan rotation</translation>
    </message>
    <message>
        <source>Hausstatus</source>
        <translation>House state</translation>
    </message>
    <message>
        <source>Helligkeit</source>
        <translation>Brightness</translation>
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
        <source>Keine Logiken von Typ Beschattung vorhanden. Legen Sie zuerst Logiken vom Typ Beschattung an um diese dann mit Bedienelemente zu verknüpfen.</source>
        <translation>There are no logic blocks of type shading. Create logic blocks of type shading first, then link them to controls.</translation>
    </message>
    <message>
        <source>Linie Breite</source>
        <translation>Line width</translation>
    </message>
    <message>
        <source>Manuell KZ</source>
        <translation>Manual short</translation>
    </message>
    <message>
        <source>Manuell LZ</source>
        <translation>Manual long</translation>
    </message>
    <message>
        <source>Manuell Restzeit</source>
        <translation>Manual remaining time</translation>
    </message>
    <message>
        <source>Popup</source>
        <translation>Popup</translation>
    </message>
    <message>
        <source>Raum Istwert</source>
        <translation>Room actual value</translation>
    </message>
    <message>
        <source>Raum Sollwert</source>
        <translation>Room set point</translation>
    </message>
    <message>
        <source>Schrift/Linie</source>
        <translation>Font/line</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Status</translation>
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
        <source>Windsicherheit</source>
        <translation>Wind safety</translation>
    </message>
</context>
<context>
    <name>CZT_Gui_Control_App_Hausstatus_Beschattung_Popup_Einstellen</name>
    <message>
        <source>Beenden</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Einstellen Automatik</source>
        <translation>Automatic settings</translation>
    </message>
    <message>
        <source>Einstellen Beschattung</source>
        <translation>Shading settings</translation>
    </message>
    <message>
        <source>Einstellen Gruppe</source>
        <translation>Group settings</translation>
    </message>
    <message>
        <source>Test</source>
        <translation>Test</translation>
    </message>
</context>
<context>
    <name>CZT_Gui_Control_App_Hausstatus_Beschattung_Popup_Einstellen_Beschattung</name>
    <message>
        <source>Als def.
laden</source>
        <translation>Load
default</translation>
    </message>
    <message>
        <source>Als def.
speichern</source>
        <translation>Save as
default</translation>
    </message>
    <message>
        <source>Automatiksperre</source>
        <translation>Automatic lock</translation>
    </message>
    <message>
        <source>Dunkel unter:</source>
        <translation>Dark below:</translation>
    </message>
    <message>
        <source>Hell über:</source>
        <translation>Bright above:</translation>
    </message>
    <message>
        <source>Helligkeit</source>
        <translation>Brightness</translation>
    </message>
    <message>
        <source>Höhe:</source>
        <translation>Height:</translation>
    </message>
    <message>
        <source>Keine Default Werte gepeichert.</source>
        <translation>No default values stored.</translation>
    </message>
    <message>
        <source>Nachlaufzeit:</source>
        <translation>Follow-up time:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Position beschattung</source>
        <translation>Position while shading</translation>
    </message>
    <message>
        <source>Position keine Beschattung</source>
        <translation>Position without shading</translation>
    </message>
    <message>
        <source>Raumtemperatur</source>
        <translation>Room temperature</translation>
    </message>
    <message>
        <source>Sollwert minus:</source>
        <translation>Set point minus:</translation>
    </message>
    <message>
        <source>Sollwert plus:</source>
        <translation>Set point plus:</translation>
    </message>
    <message>
        <source>Sollwert:</source>
        <translation>Set point:</translation>
    </message>
    <message>
        <source>Sonnenhöhe</source>
        <translation>Sun height</translation>
    </message>
    <message>
        <source>Sonnenwinkel</source>
        <translation>Sun angle</translation>
    </message>
    <message>
        <source>Verzögerungszeit:</source>
        <translation>Delay:</translation>
    </message>
    <message>
        <source>Winkel:</source>
        <translation>Angle:</translation>
    </message>
    <message>
        <source>bis:</source>
        <translation>to:</translation>
    </message>
    <message>
        <source>freigegeben</source>
        <translation>enabled</translation>
    </message>
    <message>
        <source>gesperrt</source>
        <translation>locked</translation>
    </message>
    <message>
        <source>von:</source>
        <translation>from:</translation>
    </message>
</context>
<context>
    <name>CZT_Gui_Control_App_Hausstatus_Beschattung_Popup_Einstellen_Gruppe</name>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>CZT_Gui_Control_App_Hausstatus_Beschattung_Popup_Einstellen_Test</name>
    <message>
        <source>Beenden</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Beschattung aktiv</source>
        <translation>Shading active</translation>
    </message>
    <message>
        <source>Beschattung inaktiv</source>
        <translation>Shading inactive</translation>
    </message>
    <message>
        <source>Test</source>
        <translation>Test</translation>
    </message>
</context>
</TS>
