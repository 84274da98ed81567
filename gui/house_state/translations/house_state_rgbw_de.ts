<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>CZT_Gui_Control_App_Hausstatus_RGBW_SEQU</name>
    <message>
        <source>Animation anzeigen</source>
        <translation>Animation anzeigen</translation>
    </message>
    <message>
        <source>Ansicht</source>
        <translation>Ansicht</translation>
    </message>
    <message>
        <source>Blau</source>
        <translation>Blau</translation>
    </message>
    <message>
        <source>Darstellung</source>
        <translation>Darstellung</translation>
    </message>
    <message>
        <source>Grün</source>
        <translation>Grün</translation>
    </message>
    <message>
        <source>Hausstatus Byte</source>
        <translation>Hausstatus Byte</translation>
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
        <source>Keine Logiken vom Typ Hausstatus RGBW Sequenz vorhanden. Legen Sie zuerst eine solche Logik an, um sie dann mit dem Bedienelement zu verknüpfen.</source>
        <translation>Keine Logiken vom Typ Hausstatus RGBW Sequenz vorhanden. Legen Sie zuerst eine solche Logik an, um sie dann mit dem Bedienelement zu verknüpfen.</translation>
    </message>
    <message>
        <source>Orange</source>
        <translation>Orange</translation>
    </message>
    <message>
        <source>Popup</source>
        <translation>Popup</translation>
    </message>
    <message>
        <source>Rot</source>
        <translation>Rot</translation>
    </message>
    <message>
        <source>Schrift/Linie</source>
        <translation>Schrift/Linie</translation>
    </message>
    <message>
        <source>Sequ. Nummer</source>
        <translation>Sequ. Nummer</translation>
    </message>
    <message>
        <source>Sequ. Zeit</source>
        <translation>Sequ. Zeit</translation>
    </message>
    <message>
        <source>Sequenz start</source>
        <translation>Sequenz start</translation>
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
        <source>Weiß</source>
        <translation>Weiß</translation>
    </message>
    <message>
        <source>Weißkanal darstellen</source>
        <translation>Weißkanal darstellen</translation>
    </message>
</context>
<context>
    <name>CZT_RGBW_SEQU_Default</name>
    <message>
        <source>Als def. laden</source>
        <translation>Als def. laden</translation>
    </message>
    <message>
        <source>Als def. speichern</source>
        <translation>Als def. speichern</translation>
    </message>
</context>
<context>
    <name>CZT_RGBW_SEQU_Popup_List</name>
    <message>
        <source>%1 (%2) Sek.</source>
        <translation>%1 (%2) Sek.</translation>
    </message>
    <message>
        <source>%1 Sek.</source>
        <translation>%1 Sek.</translation>
    </message>
    <message>
        <source>Beibehalten</source>
        <translation>Beibehalten</translation>
    </message>
    <message>
        <source>Direkt</source>
        <translation>Direkt</translation>
    </message>
    <message>
        <source>Überblenden</source>
        <translation>Überblenden</translation>
    </message>
</context>
<context>
    <name>CZT_RGBW_Popup_Colour_Core</name>
    <message>
        <source>Detail</source>
        <translation>Detail</translation>
    </message>
    <message>
        <source>Farbe</source>
        <translation>Farbe</translation>
    </message>
    <message>
        <source>Sättigung</source>
        <translation>Sättigung</translation>
    </message>
    <message>
        <source>Weiß</source>
        <translation>Weiß</translation>
    </message>
</context>
<context>
    <name>CZT_RGBW_SEQU_Popup_Sequ_Edit</name>
    <message>
        <source>%1 Sek.</source>
        <translation>%1 Sek.</translation>
    </message>
    <message>
        <source>Farbe</source>
        <translation>Farbe</translation>
    </message>
    <message>
        <source>Farbwechsel</source>
        <translation>Farbwechsel</translation>
    </message>
    <message>
        <source>Löschen</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Übergangszeit</source>
        <translation>Übergangszeit</translation>
    </message>
</context>
</TS>
