<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name>CZT_Gui_Control_App_Hausstatus_RGBW_SEQU</name>
    <message>
        <source>Animation anzeigen</source>
        <translation>Show animation</translation>
    </message>
    <message>
        <source>Ansicht</source>
        <translation>View</translation>
    </message>
    <message>
        <source>Blau</source>
        <translation>Blue</translation>
    </message>
    <message>
        <source>Darstellung</source>
        <translation>Appearance</translation>
    </message>
    <message>
        <source>Grün</source>
        <translation>Green</translation>
    </message>
    <message>
        <source>Hausstatus Byte</source>
        <translation>House state byte</translation>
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
        <source>Keine Logiken vom Typ Hausstatus RGBW Sequenz vorhanden. Legen Sie zuerst eine solche Logik an, um sie dann mit dem Bedienelement zu verknüpfen.</source>
        <translation>There are no logic blocks of type house-state RGBW sequence. Create such a block first, then link it to the control.</translation>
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
        <translation>Red</translation>
    </message>
    <message>
        <source>Schrift/Linie</source>
        <translation>Text/line</translation>
    </message>
    <message>
        <source>Sequ. Nummer</source>
        <translation>Seq. number</translation>
    </message>
    <message>
        <source>Sequ. Zeit</source>
        <translation>Seq. time</translation>
    </message>
    <message>
        <source>Sequenz start</source>
        <translation>Sequence start</translation>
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
        <source>Weiß</source>
        <translation>White</translation>
    </message>
    <message>
        <source>Weißkanal darstellen</source>
        <translation>Show white channel</translation>
    </message>
</context>
<context>
    <name>CZT_RGBW_SEQU_Default</name>
    <message>
        <source>Als def. laden</source>
        <translation>Load default</translation>
    </message>
    <message>
        <source>Als def. speichern</source>
        <translation>Save as default</translation>
    </message>
</context>
<context>
    <name>CZT_RGBW_SEQU_Popup_List</name>
    <message>
        <source>%1 (%2) Sek.</source>
        <translation>%1 (%2) s</translation>
    </message>
    <message>
        <source>%1 Sek.</source>
        <translation>%1 s</translation>
    </message>
    <message>
        <source>Beibehalten</source>
        <translation>Keep</translation>
    </message>
    <message>
        <source>Direkt</source>
        <translation>Direct</translation>
    </message>
    <message>
        <source>Überblenden</source>
        <translation>Fade</translation>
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
        <translation>Colour</translation>
    </message>
    <message>
        <source>Sättigung</source>
        <translation>Saturation</translation>
    </message>
    <message>
        <source>Weiß</source>
        <translation>White</translation>
    </message>
</context>
<context>
    <name>CZT_RGBW_SEQU_Popup_Sequ_Edit</name>
    <message>
        <source>%1 Sek.</source>
        <translation>%1 s</translation>
    </message>
    <message>
        <source>Farbe</source>
        <translation>Colour</translation>
    </message>
    <message>
        <source>Farbwechsel</source>
        <translation>Colour change</translation>
    </message>
    <message>
        <source>Löschen</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>Übergangszeit</source>
        <translation>Transition time</translation>
    </message>
</context>
</TS>
