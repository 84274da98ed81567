<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_GB" sourcelanguage="de_DE">
<context>
    <name>ZT_Logic_Blind_Blocks</name>
    <message>
        <source>Langzeit</source>
        <translation>Long press</translation>
    </message>
    <message>
        <source>Kurzzeit</source>
        <translation>Short press</translation>
    </message>
    <message>
        <source>Höhe Wert</source>
        <translation>Height value</translation>
    </message>
    <message>
        <source>Lamelle Wert</source>
        <translation>Slat value</translation>
    </message>
    <message>
        <source>Auf</source>
        <translation>Up</translation>
    </message>
    <message>
        <source>Ab</source>
        <translation>Down</translation>
    </message>
    <message>
        <source>RM Höhe Wert</source>
        <translation>Feedback height value</translation>
    </message>
    <message>
        <source>RM Lamelle Wert</source>
        <translation>Feedback slat value</translation>
    </message>
    <message>
        <source>Laufzeit Höhe</source>
        <translation>Travel time height</translation>
    </message>
    <message>
        <source>Laufzeit Lamelle</source>
        <translation>Travel time slats</translation>
    </message>
    <message>
        <source>Laufzeit Kurzzeit</source>
        <translation>Travel time short press</translation>
    </message>
    <message>
        <source>Überfahren</source>
        <translation>Overrun</translation>
    </message>
    <message>
        <source>Adressen generieren</source>
        <translation>Generate addresses</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Start</translation>
    </message>
</context>
<context>
    <name>CZT_Logic_Control_RGB</name>
    <message>
        <source>Farbnummer</source>
        <translation>Colour number</translation>
    </message>
    <message>
        <source>Farbe speichern</source>
        <translation>Store colour</translation>
    </message>
    <message>
        <source>Farbe laden</source>
        <translation>Load colour</translation>
    </message>
    <message>
        <source>Ablauf Start</source>
        <translation>Sequence start</translation>
    </message>
    <message>
        <source>Zeit Farbe</source>
        <translation>Time per colour</translation>
    </message>
    <message>
        <source>Rot</source>
        <translation>Red</translation>
    </message>
    <message>
        <source>Grün</source>
        <translation>Green</translation>
    </message>
    <message>
        <source>Blau</source>
        <translation>Blue</translation>
    </message>
    <message>
        <source>Weiß</source>
        <translation>White</translation>
    </message>
    <message>
        <source>Dimmzeit</source>
        <translation>Dimming time</translation>
    </message>
    <message>
        <source>Anzahl Farben</source>
        <translation>Number of colours</translation>
    </message>
    <message>
        <source>Ausgänge immer aktualisieren</source>
        <translation>Always update outputs</translation>
    </message>
    <message>
        <source>Adressen generieren</source>
        <translation>Generate addresses</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Start</translation>
    </message>
</context>
<context>
    <name>CZT_Logic_Control_Alarmanzeige</name>
    <message>
        <source>Trigger</source>
        <translation>Trigger</translation>
    </message>
    <message>
        <source>Reset Alarm</source>
        <translation>Reset alarm</translation>
    </message>
    <message>
        <source>Reset Zähler</source>
        <translation>Reset counter</translation>
    </message>
    <message>
        <source>Alarm Status</source>
        <translation>Alarm state</translation>
    </message>
    <message>
        <source>Alarm Anzahl</source>
        <translation>Alarm count</translation>
    </message>
    <message>
        <source>Alarm Reset</source>
        <translation>Alarm reset</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Reset</translation>
    </message>
    <message>
        <source>Wert aus</source>
        <translation>Value off</translation>
    </message>
    <message>
        <source>Wert ein</source>
        <translation>Value on</translation>
    </message>
    <message>
        <source>Adressen generieren</source>
        <translation>Generate addresses</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Start</translation>
    </message>
</context>
<context>
    <name>CZT_Logic_Control_Sentiotec</name>
    <message>
        <source>Freigabe (optional)</source>
        <translation>Enable (optional)</translation>
    </message>
    <message>
        <source>Sauna ein/aus</source>
        <translation>Sauna on/off</translation>
    </message>
    <message>
        <source>Sauna Temperatur</source>
        <translation>Sauna temperature</translation>
    </message>
    <message>
        <source>Verdampfer ein/aus</source>
        <translation>Evaporator on/off</translation>
    </message>
    <message>
        <source>Verdampfer Temperatur</source>
        <translation>Evaporator temperature</translation>
    </message>
    <message>
        <source>Licht ein/aus</source>
        <translation>Light on/off</translation>
    </message>
    <message>
        <source>Licht Wert</source>
        <translation>Light value</translation>
    </message>
    <message>
        <source>Lüfter ein/aus</source>
        <translation>Fan on/off</translation>
    </message>
    <message>
        <source>Lüfter Wert</source>
        <translation>Fan value</translation>
    </message>
    <message>
        <source>Zusatzausgang ein/aus</source>
        <translation>Additional output on/off</translation>
    </message>
    <message>
        <source>Zusatzausgang Wert</source>
        <translation>Additional output value</translation>
    </message>
    <message>
        <source>Vorwahlzeit ein/aus</source>
        <translation>Preselection time on/off</translation>
    </message>
    <message>
        <source>Vorwahlzeit Wert</source>
        <translation>Preselection time value</translation>
    </message>
    <message>
        <source>Benutzerprogramme ein/aus</source>
        <translation>User programmes on/off</translation>
    </message>
    <message>
        <source>Benutzerprogramme Wert</source>
        <translation>User programmes value</translation>
    </message>
    <message>
        <source>Heizzeitbegrenzung Wert</source>
        <translation>Heating time limit value</translation>
    </message>
    <message>
        <source>Kommunikationsfehler</source>
        <translation>Communication error</translation>
    </message>
    <message>
        <source>Status Sauna ein/aus</source>
        <translation>State sauna on/off</translation>
    </message>
    <message>
        <source>Status Sauna Temperatur</source>
        <translation>State sauna temperature</translation>
    </message>
    <message>
        <source>Status Verdampfer ein/aus</source>
        <translation>State evaporator on/off</translation>
    </message>
    <message>
        <source>Status Verdampfer Temperatur</source>
        <translation>State evaporator temperature</translation>
    </message>
    <message>
        <source>Status Licht ein/aus</source>
        <translation>State light on/off</translation>
    </message>
    <message>
        <source>Status Licht Wert</source>
        <translation>State light value</translation>
    </message>
    <message>
        <source>Status Lüfter ein/aus</source>
        <translation>State fan on/off</translation>
    </message>
    <message>
        <source>Status Lüfter Wert</source>
        <translation>State fan value</translation>
    </message>
    <message>
        <source>Status Zusatzausgang ein/aus</source>
        <translation>State additional output on/off</translation>
    </message>
    <message>
        <source>Status Zusatzausgang Wert</source>
        <translation>State additional output value</translation>
    </message>
    <message>
        <source>Status Vorwahlzeit ein/aus</source>
        <translation>State preselection time on/off</translation>
    </message>
    <message>
        <source>Status Vorwahlzeit Wert</source>
        <translation>State preselection time value</translation>
    </message>
    <message>
        <source>Status Benutzerprogramme ein/aus</source>
        <translation>State user programmes on/off</translation>
    </message>
    <message>
        <source>Status Benutzerprogramme Wert</source>
        <translation>State user programmes value</translation>
    </message>
    <message>
        <source>Status Heizzeitbegrenzung Wert</source>
        <translation>State heating time limit value</translation>
    </message>
    <message>
        <source>Status Ofentemperatur</source>
        <translation>State oven temperature</translation>
    </message>
    <message>
        <source>Status Banktemperatur</source>
        <translation>State bench temperature</translation>
    </message>
    <message>
        <source>Status Feuchte</source>
        <translation>State humidity</translation>
    </message>
    <message>
        <source>Status Folientemperatur</source>
        <translation>State foil temperature</translation>
    </message>
    <message>
        <source>Schnittstelle</source>
        <translation>Interface</translation>
    </message>
    <message>
        <source>Schnittstelle Manuell</source>
        <translation>Interface manual</translation>
    </message>
    <message>
        <source>Diagnose</source>
        <translation>Diagnosis</translation>
    </message>
    <message>
        <source>Adressen generieren</source>
        <translation>Generate addresses</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Start</translation>
    </message>
</context>
</TS>
