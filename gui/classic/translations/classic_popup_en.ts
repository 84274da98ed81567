<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name>CZT_Gui_Control_Button_Gruppe</name>
    <message>
        <source>Anzahl Buttons</source>
        <translation>Number of buttons</translation>
    </message>
    <message>
        <source>Ausrichtung</source>
        <translation>Orientation</translation>
    </message>
    <message>
        <source>Buttons/Wert</source>
        <translation>Buttons/value</translation>
    </message>
    <message>
        <source>Darstellung</source>
        <translation>Appearance</translation>
    </message>
    <message>
        <source>Hintergrund Aus</source>
        <translation>Background off</translation>
    </message>
    <message>
        <source>Hintergrund Ein</source>
        <translation>Background on</translation>
    </message>
    <message>
        <source>Horizontal</source>
        <translation>Horizontal</translation>
    </message>
    <message>
        <source>Linie</source>
        <translation>Line</translation>
    </message>
    <message>
        <source>Linie/Abstand</source>
        <translation>Line/spacing</translation>
    </message>
    <message>
        <source>Rahmen</source>
        <translation>Frame</translation>
    </message>
    <message>
        <source>Schaltadresse</source>
        <translation>Switch address</translation>
    </message>
    <message>
        <source>Schaltadresse RM</source>
        <translation>Switch address feedback</translation>
    </message>
    <message>
        <source>Schrift Aus</source>
        <translation>Text off</translation>
    </message>
    <message>
        <source>Schrift Ein</source>
        <translation>Text on</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Text</translation>
    </message>
    <message>
        <source>Vertikal</source>
        <translation>Vertical</translation>
    </message>
</context>
<context>
    <name>CZT_Gui_Control_Image_Gif</name>
    <message>
        <source>Anzeige ein/aus</source>
        <translation>Display on/off</translation>
    </message>
    <message>
        <source>Darstellung</source>
        <translation>Appearance</translation>
    </message>
    <message>
        <source>Faktor</source>
        <translation>Factor</translation>
    </message>
    <message>
        <source>Geschwindigkeit %</source>
        <translation>Speed %</translation>
    </message>
    <message>
        <source>Grafik</source>
        <translation>Image</translation>
    </message>
    <message>
        <source>Start/Stop</source>
        <translation>Start/stop</translation>
    </message>
</context>
<context>
    <name>CZT_Gui_Control_Image_Value</name>
    <message>
        <source>Anzeige Standard</source>
        <translation>Default display</translation>
    </message>
    <message>
        <source>Anzeige aktiv</source>
        <translation>Active display</translation>
    </message>
    <message>
        <source>Bikodiert</source>
        <translation>Bit-coded</translation>
    </message>
    <message>
        <source>Bitmaske</source>
        <translation>Bit mask</translation>
    </message>
    <message>
        <source>Darstellung</source>
        <translation>Appearance</translation>
    </message>
    <message>
        <source>Grafik Anzeige</source>
        <translation>Image display</translation>
    </message>
    <message>
        <source>Grafiken</source>
        <translation>Images</translation>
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
        <source>Kodierung</source>
        <translation>Coding</translation>
    </message>
    <message>
        <source>Nach Wert</source>
        <translation>By value</translation>
    </message>
    <message>
        <source>Proportional</source>
        <translation>Proportional</translation>
    </message>
    <message>
        <source>Rahmenbreite</source>
        <translation>Frame width</translation>
    </message>
    <message>
        <source>Schrift/Linie</source>
        <translation>Text/line</translation>
    </message>
    <message>
        <source>Standard Grafik</source>
        <translation>Default image</translation>
    </message>
    <message>
        <source>Taktzeit</source>
        <translation>Cycle time</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Text</translation>
    </message>
    <message>
        <source>Vertikal</source>
        <translation>Vertical</translation>
    </message>
    <message>
        <source>Wert</source>
        <translation>Value</translation>
    </message>
</context>
<context>
    <name>CZT_Gui_Control_Popup_Button</name>
    <message>
        <source>Aufruf</source>
        <translation>Call</translation>
    </message>
    <message>
        <source>Ausrichtung Horizontal</source>
        <translation>Horizontal alignment</translation>
    </message>
    <message>
        <source>Ausrichtung Vertikal</source>
        <translation>Vertical alignment</translation>
    </message>
    <message>
        <source>Button nicht verknüpft. Bitte verknüpfen Sie diesen Button erst mit einem Container - rechte Maustaste, dann Container auswählen.</source>
        <translation>Button not linked. Please link this button to a container first - right mouse button, then choose the container.</translation>
    </message>
    <message>
        <source>Darstellung</source>
        <translation>Appearance</translation>
    </message>
    <message>
        <source>Es müssen erst Container hinzugefügt werden um dieses Control damit zu verknüpfen.</source>
        <translation>Containers must be added first to link this control to them.</translation>
    </message>
    <message>
        <source>Fallende Flanke</source>
        <translation>Falling edge</translation>
    </message>
    <message>
        <source>Grafik</source>
        <translation>Image</translation>
    </message>
    <message>
        <source>Hintergrund</source>
        <translation>Background</translation>
    </message>
    <message>
        <source>Keine Controls vom Typ Popup Container vorhanden!</source>
        <translation>No controls of the type popup container present!</translation>
    </message>
    <message>
        <source>Links</source>
        <translation>Left</translation>
    </message>
    <message>
        <source>Oben</source>
        <translation>Top</translation>
    </message>
    <message>
        <source>Popup Einfach</source>
        <translation>Popup single</translation>
    </message>
    <message>
        <source>Popup Mehrfach</source>
        <translation>Popup multiple</translation>
    </message>
    <message>
        <source>Popup zentrieren</source>
        <translation>Centre popup</translation>
    </message>
    <message>
        <source>Rahmenbreite</source>
        <translation>Frame width</translation>
    </message>
    <message>
        <source>Rechts</source>
        <translation>Right</translation>
    </message>
    <message>
        <source>Schrift/Linie</source>
        <translation>Text/line</translation>
    </message>
    <message>
        <source>Seite: %1</source>
        <translation>Page: %1</translation>
    </message>
    <message>
        <source>Steigende Flanke</source>
        <translation>Rising edge</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Text</translation>
    </message>
    <message>
        <source>Trigger</source>
        <translation>Trigger</translation>
    </message>
    <message>
        <source>Unten</source>
        <translation>Bottom</translation>
    </message>
    <message>
        <source>Verknüpfung</source>
        <translation>Link</translation>
    </message>
    <message>
        <source>Zentriert</source>
        <translation>Centred</translation>
    </message>
</context>
<context>
    <name>CZT_Gui_Control_Popup_Container</name>
    <message>
        <source>Aufruf</source>
        <translation>Call</translation>
    </message>
    <message>
        <source>Darstellung</source>
        <translation>Appearance</translation>
    </message>
    <message>
        <source>Hintergrund</source>
        <translation>Background</translation>
    </message>
    <message>
        <source>Linie außen</source>
        <translation>Outer line</translation>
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
</TS>
