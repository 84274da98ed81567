<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>CZT_Gui_Control_Button_Gruppe</name>
    <message>
        <source>Anzahl Buttons</source>
        <translation>Anzahl Buttons</translation>
    </message>
    <message>
        <source>Ausrichtung</source>
        <translation>Ausrichtung</translation>
    </message>
    <message>
        <source>Buttons/Wert</source>
        <translation>Buttons/Wert</translation>
    </message>
    <message>
        <source>Darstellung</source>
        <translation>Darstellung</translation>
    </message>
    <message>
        <source>Hintergrund Aus</source>
        <translation>Hintergrund Aus</translation>
    </message>
    <message>
        <source>Hintergrund Ein</source>
        <translation>Hintergrund Ein</translation>
    </message>
    <message>
        <source>Horizontal</source>
        <translation>Horizontal</translation>
    </message>
    <message>
        <source>Linie</source>
        <translation>Linie</translation>
    </message>
    <message>
        <source>Linie/Abstand</source>
        <translation>Linie/Abstand</translation>
    </message>
    <message>
        <source>Rahmen</source>
        <translation>Rahmen</translation>
    </message>
    <message>
        <source>Schaltadresse</source>
        <translation>Schaltadresse</translation>
    </message>
    <message>
        <source>Schaltadresse RM</source>
        <translation>Schaltadresse RM</translation>
    </message>
    <message>
        <source>Schrift Aus</source>
        <translation>Schrift Aus</translation>
    </message>
    <message>
        <source>Schrift Ein</source>
        <translation>Schrift Ein</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Text</translation>
    </message>
    <message>
        <source>Vertikal</source>
        <translation>Vertikal</translation>
    </message>
</context>
<context>
    <name>CZT_Gui_Control_Image_Gif</name>
    <message>
        <source>Anzeige ein/aus</source>
        <translation>Anzeige ein/aus</translation>
    </message>
    <message>
        <source>Darstellung</source>
        <translation>Darstellung</translation>
    </message>
    <message>
        <source>Faktor</source>
        <translation>Faktor</translation>
    </message>
    <message>
        <source>Geschwindigkeit %</source>
        <translation>Geschwindigkeit %</translation>
    </message>
    <message>
        <source>Grafik</source>
        <translation>Grafik</translation>
    </message>
    <message>
        <source>Start/Stop</source>
        <translation>Start/Stop</translation>
    </message>
</context>
<context>
    <name>CZT_Gui_Control_Image_Value</name>
    <message>
        <source>Anzeige Standard</source>
        <translation>Anzeige Standard</translation>
    </message>
    <message>
        <source>Anzeige aktiv</source>
        <translation>Anzeige aktiv</translation>
    </message>
    <message>
        <source>Bikodiert</source>
        <translation>Bikodiert</translation>
    </message>
    <message>
        <source>Bitmaske</source>
        <translation>Bitmaske</translation>
    </message>
    <message>
        <source>Darstellung</source>
        <translation>Darstellung</translation>
    </message>
    <message>
        <source>Grafik Anzeige</source>
        <translation>Grafik Anzeige</translation>
    </message>
    <message>
        <source>Grafiken</source>
        <translation>Grafiken</translation>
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
        <source>Kodierung</source>
        <translation>Kodierung</translation>
    </message>
    <message>
        <source>Nach Wert</source>
        <translation>Nach Wert</translation>
    </message>
    <message>
        <source>Proportional</source>
        <translation>Proportional</translation>
    </message>
    <message>
        <source>Rahmenbreite</source>
        <translation>Rahmenbreite</translation>
    </message>
    <message>
        <source>Schrift/Linie</source>
        <translation>Schrift/Linie</translation>
    </message>
    <message>
        <source>Standard Grafik</source>
        <translation>Standard Grafik</translation>
    </message>
    <message>
        <source>Taktzeit</source>
        <translation>Taktzeit</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Text</translation>
    </message>
    <message>
        <source>Vertikal</source>
        <translation>Vertikal</translation>
    </message>
    <message>
        <source>Wert</source>
        <translation>Wert</translation>
    </message>
</context>
<context>
    <name>CZT_Gui_Control_Popup_Button</name>
    <message>
        <source>Aufruf</source>
        <translation>Aufruf</translation>
    </message>
    <message>
        <source>Ausrichtung Horizontal</source>
        <translation>Ausrichtung Horizontal</translation>
    </message>
    <message>
        <source>Ausrichtung Vertikal</source>
        <translation>Ausrichtung Vertikal</translation>
    </message>
    <message>
        <source>Button nicht verknüpft. Bitte verknüpfen Sie diesen Button erst mit einem Container - rechte Maustaste, dann Container auswählen.</source>
        <translation>Button nicht verknüpft. Bitte verknüpfen Sie diesen Button erst mit einem Container - rechte Maustaste, dann Container auswählen.</translation>
    </message>
    <message>
        <source>Darstellung</source>
        <translation>Darstellung</translation>
    </message>
    <message>
        <source>Es müssen erst Container hinzugefügt werden um dieses Control damit zu verknüpfen.</source>
        <translation>Es müssen erst Container hinzugefügt werden um dieses Control damit zu verknüpfen.</translation>
    </message>
    <message>
        <source>Fallende Flanke</source>
        <translation>Fallende Flanke</translation>
    </message>
    <message>
        <source>Grafik</source>
        <translation>Grafik</translation>
    </message>
    <message>
        <source>Hintergrund</source>
        <translation>Hintergrund</translation>
    </message>
    <message>
        <source>Keine Controls vom Typ Popup Container vorhanden!</source>
        <translation>Keine Controls vom Typ Popup Container vorhanden!</translation>
    </message>
    <message>
        <source>Links</source>
        <translation>Links</translation>
    </message>
    <message>
        <source>Oben</source>
        <translation>Oben</translation>
    </message>
    <message>
        <source>Popup Einfach</source>
        <translation>Popup Einfach</translation>
    </message>
    <message>
        <source>Popup Mehrfach</source>
        <translation>Popup Mehrfach</translation>
    </message>
    <message>
        <source>Popup zentrieren</source>
        <translation>Popup zentrieren</translation>
    </message>
    <message>
        <source>Rahmenbreite</source>
        <translation>Rahmenbreite</translation>
    </message>
    <message>
        <source>Rechts</source>
        <translation>Rechts</translation>
    </message>
    <message>
        <source>Schrift/Linie</source>
        <translation>Schrift/Linie</translation>
    </message>
    <message>
        <source>Seite: %1</source>
        <translation>Seite: %1</translation>
    </message>
    <message>
        <source>Steigende Flanke</source>
        <translation>Steigende Flanke</translation>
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
        <translation>Unten</translation>
    </message>
    <message>
        <source>Verknüpfung</source>
        <translation>Verknüpfung</translation>
    </message>
    <message>
        <source>Zentriert</source>
        <translation>Zentriert</translation>
    </message>
</context>
<context>
    <name>CZT_Gui_Control_Popup_Container</name>
    <message>
        <source>Aufruf</source>
        <translation>Aufruf</translation>
    </message>
    <message>
        <source>Darstellung</source>
        <translation>Darstellung</translation>
    </message>
    <message>
        <source>Hintergrund</source>
        <translation>Hintergrund</translation>
    </message>
    <message>
        <source>Linie außen</source>
        <translation>Linie außen</translation>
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
</TS>
