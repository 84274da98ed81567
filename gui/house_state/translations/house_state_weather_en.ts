<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name>CZT_Gui_Control_App_Hausstatus_WS_Anzeige</name>
    <message>
        <source>Darstellung</source>
        <translation>Appearance</translation>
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
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>Keine Logiken von Typ Hausstatus Wetterstation vorhanden. Legen Sie zuerst Logiken vom Typ Hausstatus Wetterstation an um diese dann mit Bedienelemente zu verknüpfen.</source>
        <translation>There are no logic blocks of type house-state weather station. Create logic blocks of type house-state weather station first, then link them to operator controls.</translation>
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
        <source>Regen</source>
        <translation>Rain</translation>
    </message>
    <message>
        <source>Schrift/Linie</source>
        <translation>Text/line</translation>
    </message>
    <message>
        <source>Skal. Temp. Max</source>
        <translation>Temp. scale max</translation>
    </message>
    <message>
        <source>Skal. Temp. Min</source>
        <translation>Temp. scale min</translation>
    </message>
    <message>
        <source>Skal. Wind. Max</source>
        <translation>Wind scale max</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Temperatur</source>
        <translation>Temperature</translation>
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
        <source>Werte</source>
        <translation>Values</translation>
    </message>
    <message>
        <source>Wetterstation</source>
        <translation>Weather station</translation>
    </message>
    <message>
        <source>Wind</source>
        <translation>Wind</translation>
    </message>
    <message>
        <source>kein Regen</source>
        <translation>no rain</translation>
    </message>
</context>
<context>
    <name>CZT_Gui_Control_App_Hausstatus_WS_Sicherheit</name>
    <message>
        <source>Alarm</source>
        <translation>Alarm</translation>
    </message>
    <message>
        <source>Ansicht</source>
        <translation>View</translation>
    </message>
    <message>
        <source>Bei Klick in-/aktiv</source>
        <translation>Click toggles on/off</translation>
    </message>
    <message>
        <source>Darstellung</source>
        <translation>Appearance</translation>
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
        <source>Kein Alarm</source>
        <translation>No alarm</translation>
    </message>
    <message>
        <source>Keine Logiken von Typ Hausstatus Wetterstation vorhanden. Legen Sie zuerst Logiken vom Typ Hausstatus Wetterstation an um diese dann mit Bedienelemente zu verknüpfen.</source>
        <translation>There are no logic blocks of type house-state weather station. Create logic blocks of type house-state weather station first, then link them to operator controls.</translation>
    </message>
    <message>
        <source>Linie</source>
        <translation>Line</translation>
    </message>
    <message>
        <source>Pin</source>
        <translation>PIN</translation>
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
        <source>Regen</source>
        <translation>Rain</translation>
    </message>
    <message>
        <source>Regenalarm</source>
        <translation>Rain alarm</translation>
    </message>
    <message>
        <source>Regenalarm Zeit</source>
        <translation>Rain alarm time</translation>
    </message>
    <message>
        <source>Schrift</source>
        <translation>Text</translation>
    </message>
    <message>
        <source>Schrift/Linie</source>
        <translation>Text/line</translation>
    </message>
    <message>
        <source>Sicherheit</source>
        <translation>Safety</translation>
    </message>
    <message>
        <source>Temperatur</source>
        <translation>Temperature</translation>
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
        <source>Wind</source>
        <translation>Wind</translation>
    </message>
    <message>
        <source>Windalarm</source>
        <translation>Wind alarm</translation>
    </message>
    <message>
        <source>Windalarm Zeit</source>
        <translation>Wind alarm time</translation>
    </message>
</context>
<context>
    <name>CZT_Gui_Control_App_Hausstatus_WS_Sicherheit_Popup_Einstellen</name>
    <message>
        <source>Aktiv über:</source>
        <translation>Active above:</translation>
    </message>
    <message>
        <source>Als def.
laden</source>
        <translation>Load as
default</translation>
    </message>
    <message>
        <source>Als def.
speichern</source>
        <translation>Save as
default</translation>
    </message>
    <message>
        <source>Inaktiv unter:</source>
        <translation>Inactive below:</translation>
    </message>
    <message>
        <source>Ja</source>
        <translation>Yes</translation>
    </message>
    <message>
        <source>Keine Default Werte gepeichert.</source>
        <translation>No default values stored.</translation>
    </message>
    <message>
        <source>Nein</source>
        <translation>No</translation>
    </message>
    <message>
        <source>Sicherheit Regen</source>
        <translation>Rain safety</translation>
    </message>
    <message>
        <source>Sicherheit Wind</source>
        <translation>Wind safety</translation>
    </message>
    <message>
        <source>Sicherheitsalarm aus</source>
        <translation>Safety alarm off</translation>
    </message>
    <message>
        <source>Sicherheitsalarm ein</source>
        <translation>Safety alarm on</translation>
    </message>
    <message>
        <source>Verzögerung:</source>
        <translation>Delay:</translation>
    </message>
</context>
<context>
    <name>CZT_Gui_Control_App_Hausstatus_WS_Sicherheit_Popup_Menu</name>
    <message>
        <source>Beenden</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Einstellen Automatik</source>
        <translation>Automatic settings</translation>
    </message>
    <message>
        <source>Einstellen Sicherheit</source>
        <translation>Safety settings</translation>
    </message>
    <message>
        <source>Sicherheit</source>
        <translation>Safety</translation>
    </message>
</context>
<context>
    <name>CZT_Gui_Control_App_Open_Weather</name>
    <message>
        <source>Darstellung</source>
        <translation>Appearance</translation>
    </message>
    <message>
        <source>Hintergrund</source>
        <translation>Background</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>Keine Logiken vom Typ Online Wetter vorhanden. Legen Sie zuerst eine Logik vom Typ Online Wetter an, um sie mit einem Bedienelement zu verknüpfen.</source>
        <translation>There are no logic blocks of type online weather. Create a logic block of type online weather first to link it to an operator control.</translation>
    </message>
    <message>
        <source>Online Wetter</source>
        <translation>Online weather</translation>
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
        <source>Schrift/Linie</source>
        <translation>Text/line</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Text</translation>
    </message>
    <message>
        <source>Titelleiste</source>
        <translation>Title bar</translation>
    </message>
</context>
<context>
    <name>CZT_Gui_Control_App_Open_Weather_Popup</name>
    <message>
        <source>Beenden</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Daten von:</source>
        <translation>Data from:</translation>
    </message>
    <message>
        <source>Durchschnittliche Bewölkung:</source>
        <translation>Average cloudiness:</translation>
    </message>
    <message>
        <source>Durchschnittliche Luftfeuchte:</source>
        <translation>Average humidity:</translation>
    </message>
    <message>
        <source>Wind %1 km/h</source>
        <translation>Wind %1 km/h</translation>
    </message>
    <message>
        <source>Wind Maximalwert:</source>
        <translation>Wind maximum:</translation>
    </message>
    <message>
        <source>Zurück</source>
        <translation>Back</translation>
    </message>
</context>
</TS>
