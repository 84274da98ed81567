<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>CZT_Gui_Control_App_Hausstatus_BWM</name>
    <message>
        <source>Ansicht</source>
        <translation>Ansicht</translation>
    </message>
    <message>
        <source>Beleuchtung Bit</source>
        <translation>Beleuchtung Bit</translation>
    </message>
    <message>
        <source>Beleuchtung Wert</source>
        <translation>Beleuchtung Wert</translation>
    </message>
    <message>
        <source>Bewegungsmelder</source>
        <translation>Bewegungsmelder</translation>
    </message>
    <message>
        <source>Darstellung</source>
        <translation>Darstellung</translation>
    </message>
    <message>
        <source>Freigabe</source>
        <translation>Freigabe</translation>
    </message>
    <message>
        <source>Freigabe Helligkeit</source>
        <translation>Freigabe Helligkeit</translation>
    </message>
    <message>
        <source>Freigabe Uhr</source>
        <translation>Freigabe Uhr</translation>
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
        <source>Keine Logiken von Typ Bewegungsmelder vorhanden. Legen Sie zuerst Logiken vom Typ Bewegungsmelder an um diese dann mit Bedienelemente zu verknüpfen.</source>
        <translation>Keine Logiken von Typ Bewegungsmelder vorhanden. Legen Sie zuerst Logiken vom Typ Bewegungsmelder an um diese dann mit Bedienelemente zu verknüpfen.</translation>
    </message>
    <message>
        <source>Linie Breite</source>
        <translation>Linie Breite</translation>
    </message>
    <message>
        <source>Popup</source>
        <translation>Popup</translation>
    </message>
    <message>
        <source>Restzeit</source>
        <translation>Restzeit</translation>
    </message>
    <message>
        <source>Schrift/Linie</source>
        <translation>Schrift/Linie</translation>
    </message>
    <message>
        <source>Taster</source>
        <translation>Taster</translation>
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
        <source>Zeit Popup</source>
        <translation>Zeit Popup</translation>
    </message>
</context>
<context>
    <name>CZT_Gui_Control_App_Hausstatus_BWM_Popup_Einstellen</name>
    <message>
        <source>Beenden</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>Einstellen Automatik</source>
        <translation>Einstellen Automatik</translation>
    </message>
    <message>
        <source>Einstellen Melder</source>
        <translation>Einstellen Melder</translation>
    </message>
    <message>
        <source>Melder</source>
        <translation>Melder</translation>
    </message>
</context>
<context>
    <name>CZT_Gui_Control_App_Hausstatus_BWM_Popup_Einstellen_Melder</name>
    <message>
        <source>%1 %</source>
        <translation>%1 %</translation>
    </message>
    <message>
        <source>%1 Lux</source>
        <translation>%1 Lux</translation>
    </message>
    <message>
        <source>%1 Sek</source>
        <translation>%1 Sek</translation>
    </message>
    <message>
        <source>Ausschaltverzögerung</source>
        <translation>Ausschaltverzögerung</translation>
    </message>
    <message>
        <source>Dunkel unter</source>
        <translation>Dunkel unter</translation>
    </message>
    <message>
        <source>Dämmerung</source>
        <translation>Dämmerung</translation>
    </message>
    <message>
        <source>Hell über</source>
        <translation>Hell über</translation>
    </message>
    <message>
        <source>Helligkeitsabhängig</source>
        <translation>Helligkeitsabhängig</translation>
    </message>
    <message>
        <source>Keine Bewegung</source>
        <translation>Keine Bewegung</translation>
    </message>
    <message>
        <source>Nacht</source>
        <translation>Nacht</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Tag</source>
        <translation>Tag</translation>
    </message>
    <message>
        <source>Verzögerungszeit</source>
        <translation>Verzögerungszeit</translation>
    </message>
    <message>
        <source>aktuell: %1 Lux</source>
        <translation>aktuell: %1 Lux</translation>
    </message>
    <message>
        <source>freigegeben</source>
        <translation>freigegeben</translation>
    </message>
    <message>
        <source>gesperrt</source>
        <translation>gesperrt</translation>
    </message>
</context>
</TS>
