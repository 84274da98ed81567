<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>CZT_Gui_Control_App_Hausstatus_WS_Anzeige</name>
    <message>
        <source>Darstellung</source>
        <translation>Darstellung</translation>
    </message>
    <message>
        <source>Hausstatus</source>
        <translation>Hausstatus</translation>
    </message>
    <message>
        <source>Helligkeit</source>
        <translation>Helligkeit</translation>
    </message>
    <message>
        <source>Hintergrund</source>
        <translation>Hintergrund</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>Keine Logiken von Typ Hausstatus Wetterstation vorhanden. Legen Sie zuerst Logiken vom Typ Hausstatus Wetterstation an um diese dann mit Bedienelemente zu verknüpfen.</source>
        <translation>Keine Logiken von Typ Hausstatus Wetterstation vorhanden. Legen Sie zuerst Logiken vom Typ Hausstatus Wetterstation an um diese dann mit Bedienelemente zu verknüpfen.</translation>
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
        <source>Regen</source>
        <translation>Regen</translation>
    </message>
    <message>
        <source>Schrift/Linie</source>
        <translation>Schrift/Linie</translation>
    </message>
    <message>
        <source>Skal. Temp. Max</source>
        <translation>Skal. Temp. Max</translation>
    </message>
    <message>
        <source>Skal. Temp. Min</source>
        <translation>Skal. Temp. Min</translation>
    </message>
    <message>
        <source>Skal. Wind. Max</source>
        <translation>Skal. Wind. Max</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Temperatur</source>
        <translation>Temperatur</translation>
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
        <source>Werte</source>
        <translation>Werte</translation>
    </message>
    <message>
        <source>Wetterstation</source>
        <translation>Wetterstation</translation>
    </message>
    <message>
        <source>Wind</source>
        <translation>Wind</translation>
    </message>
    <message>
        <source>kein Regen</source>
        <translation>kein Regen</translation>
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
        <translation>Ansicht</translation>
    </message>
    <message>
        <source>Bei Klick in-/aktiv</source>
        <translation>Bei Klick in-/aktiv</translation>
    </message>
    <message>
        <source>Darstellung</source>
        <translation>Darstellung</translation>
    </message>
    <message>
        <source>Hausstatus</source>
        <translation>Hausstatus</translation>
    </message>
    <message>
        <source>Helligkeit</source>
        <translation>Helligkeit</translation>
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
        <source>Kein Alarm</source>
        <translation>Kein Alarm</translation>
    </message>
    <message>
        <source>Keine Logiken von Typ Hausstatus Wetterstation vorhanden. Legen Sie zuerst Logiken vom Typ Hausstatus Wetterstation an um diese dann mit Bedienelemente zu verknüpfen.</source>
        <translation>Keine Logiken von Typ Hausstatus Wetterstation vorhanden. Legen Sie zuerst Logiken vom Typ Hausstatus Wetterstation an um diese dann mit Bedienelemente zu verknüpfen.</translation>
    </message>
    <message>
        <source>Linie</source>
        <translation>Linie</translation>
    </message>
    <message>
        <source>Pin</source>
        <translation>Pin</translation>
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
        <source>Regen</source>
        <translation>Regen</translation>
    </message>
    <message>
        <source>Regenalarm</source>
        <translation>Regenalarm</translation>
    </message>
    <message>
        <source>Regenalarm Zeit</source>
        <translation>Regenalarm Zeit</translation>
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
        <source>Sicherheit</source>
        <translation>Sicherheit</translation>
    </message>
    <message>
        <source>Temperatur</source>
        <translation>Temperatur</translation>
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
        <source>Wind</source>
        <translation>Wind</translation>
    </message>
    <message>
        <source>Windalarm</source>
        <translation>Windalarm</translation>
    </message>
    <message>
        <source>Windalarm Zeit</source>
        <translation>Windalarm Zeit</translation>
    </message>
</context>
<context>
    <name>CZT_Gui_Control_App_Hausstatus_WS_Sicherheit_Popup_Einstellen</name>
    <message>
        <source>Aktiv über:</source>
        <translation>Aktiv über:</translation>
    </message>
    <message>
        <source>Als def.
laden</source>
        <translation>Als def.
laden</translation>
    </message>
    <message>
        <source>Als def.
speichern</source>
        <translation>Als def.
speichern</translation>
    </message>
    <message>
        <source>Inaktiv unter:</source>
        <translation>Inaktiv unter:</translation>
    </message>
    <message>
        <source>Ja</source>
        <translation>Ja</translation>
    </message>
    <message>
        <source>Keine Default Werte gepeichert.</source>
        <translation>Keine Default Werte gepeichert.</translation>
    </message>
    <message>
        <source>Nein</source>
        <translation>Nein</translation>
    </message>
    <message>
        <source>Sicherheit Regen</source>
        <translation>Sicherheit Regen</translation>
    </message>
    <message>
        <source>Sicherheit Wind</source>
        <translation>Sicherheit Wind</translation>
    </message>
    <message>
        <source>Sicherheitsalarm aus</source>
        <translation>Sicherheitsalarm aus</translation>
    </message>
    <message>
        <source>Sicherheitsalarm ein</source>
        <translation>Sicherheitsalarm ein</translation>
    </message>
    <message>
        <source>Verzögerung:</source>
        <translation>Verzögerung:</translation>
    </message>
</context>
<context>
    <name>CZT_Gui_Control_App_Hausstatus_WS_Sicherheit_Popup_Menu</name>
    <message>
        <source>Beenden</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>Einstellen Automatik</source>
        <translation>Einstellen Automatik</translation>
    </message>
    <message>
        <source>Einstellen Sicherheit</source>
        <translation>Einstellen Sicherheit</translation>
    </message>
    <message>
        <source>Sicherheit</source>
        <translation>Sicherheit</translation>
    </message>
</context>
<context>
    <name>CZT_Gui_Control_App_Open_Weather</name>
    <message>
        <source>Darstellung</source>
        <translation>Darstellung</translation>
    </message>
    <message>
        <source>Hintergrund</source>
        <translation>Hintergrund</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>Keine Logiken vom Typ Online Wetter vorhanden. Legen Sie zuerst eine Logik vom Typ Online Wetter an, um sie mit einem Bedienelement zu verknüpfen.</source>
        <translation>Keine Logiken vom Typ Online Wetter vorhanden. Legen Sie zuerst eine Logik vom Typ Online Wetter an, um sie mit einem Bedienelement zu verknüpfen.</translation>
    </message>
    <message>
        <source>Online Wetter</source>
        <translation>Online Wetter</translation>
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
        <source>Schrift/Linie</source>
        <translation>Schrift/Linie</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Text</translation>
    </message>
    <message>
        <source>Titelleiste</source>
        <translation>Titelleiste</translation>
    </message>
</context>
<context>
    <name>CZT_Gui_Control_App_Open_Weather_Popup</name>
    <message>
        <source>Beenden</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>Daten von:</source>
        <translation>Daten von:</translation>
    </message>
    <message>
        <source>Durchschnittliche Bewölkung:</source>
        <translation>Durchschnittliche Bewölkung:</translation>
    </message>
    <message>
        <source>Durchschnittliche Luftfeuchte:</source>
        <translation>Durchschnittliche Luftfeuchte:</translation>
    </message>
    <message>
        <source>Wind %1 km/h</source>
        <translation>Wind %1 km/h</translation>
    </message>
    <message>
        <source>Wind Maximalwert:</source>
        <translation>Wind Maximalwert:</translation>
    </message>
    <message>
        <source>Zurück</source>
        <translation>Zurück</translation>
    </message>
</context>
</TS>
