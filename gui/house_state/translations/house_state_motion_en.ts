<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name>CZT_Gui_Control_App_Hausstatus_BWM</name>
    <message>
        <source>Ansicht</source>
        <translation>View</translation>
    </message>
    <message>
        <source>Beleuchtung Bit</source>
        <translation>Lighting bit</translation>
    </message>
    <message>
        <source>Beleuchtung Wert</source>
        <translation>Lighting value</translation>
    </message>
    <message>
        <source>Bewegungsmelder</source>
        <translation>Motion detector</translation>
    </message>
    <message>
        <source>Darstellung</source>
        <translation>Appearance</translation>
    </message>
    <message>
        <source>Freigabe</source>
        <translation>Enable</translation>
    </message>
    <message>
        <source>Freigabe Helligkeit</source>
        <translation>Brightness enable</translation>
    </message>
    <message>
        <source>Freigabe Uhr</source>
        <translation>Clock enable</translation>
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
        <source>Keine Logiken von Typ Bewegungsmelder vorhanden. Legen Sie zuerst Logiken vom Typ Bewegungsmelder an um diese dann mit Bedienelemente zu verknüpfen.</source>
        <translation>There are no logic blocks of type motion detector. Create logic blocks of type motion detector first, then link them to controls.</translation>
    </message>
    <message>
        <source>Linie Breite</source>
        <translation>Line width</translation>
    </message>
    <message>
        <source>Popup</source>
        <translation>Popup</translation>
    </message>
    <message>
        <source>Restzeit</source>
        <translation>Remaining time</translation>
    </message>
    <message>
        <source>Schrift/Linie</source>
        <translation>Text/line</translation>
    </message>
    <message>
        <source>Taster</source>
        <translation>Push button</translation>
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
        <source>Zeit Popup</source>
        <translation>Popup time</translation>
    </message>
</context>
<context>
    <name>CZT_Gui_Control_App_Hausstatus_BWM_Popup_Einstellen</name>
    <message>
        <source>Beenden</source>
        <translation>Exit</translation>
    </message>
    <message>
        <source>Einstellen Automatik</source>
        <translation>Automatic settings</translation>
    </message>
    <message>
        <source>Einstellen Melder</source>
        <translation>Detector settings</translation>
    </message>
    <message>
        <source>Melder</source>
        <translation>Detector</translation>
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
        <translation>%1 lx</translation>
    </message>
    <message>
        <source>%1 Sek</source>
        <translation>%1 s</translation>
    </message>
    <message>
        <source>Ausschaltverzögerung</source>
        <translation>Switch-off delay</translation>
    </message>
    <message>
        <source>Dunkel unter</source>
        <translation>Dark below</translation>
    </message>
    <message>
        <source>Dämmerung</source>
        <translation>Twilight</translation>
    </message>
    <message>
        <source>Hell über</source>
        <translation>Bright above</translation>
    </message>
    <message>
        <source>Helligkeitsabhängig</source>
        <translation>Brightness dependent</translation>
    </message>
    <message>
        <source>Keine Bewegung</source>
        <translation>No motion</translation>
    </message>
    <message>
        <source>Nacht</source>
        <translation>Night</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Tag</source>
        <translation>Day</translation>
    </message>
    <message>
        <source>Verzögerungszeit</source>
        <translation>Delay time</translation>
    </message>
    <message>
        <source>aktuell: %1 Lux</source>
        <translation>current: %1 lx</translation>
    </message>
    <message>
        <source>freigegeben</source>
        <translation>enabled</translation>
    </message>
    <message>
        <source>gesperrt</source>
        <translation>blocked</translation>
    </message>
</context>
</TS>
