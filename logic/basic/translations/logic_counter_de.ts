<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE" sourcelanguage="de_DE">
<context>
    <name>CZT_Logic_Control_Counter_Avr_Gleitend</name>
    <message>
        <source>Durchschnitt OK</source>
        <translation>Durchschnitt OK</translation>
    </message>
    <message>
        <source>Durchschnitt aktuell</source>
        <translation>Durchschnitt aktuell</translation>
    </message>
    <message>
        <source>Durchschnitt gesamt</source>
        <translation>Durchschnitt gesamt</translation>
    </message>
    <message>
        <source>Messwerte Anzahl</source>
        <translation>Messwerte Anzahl</translation>
    </message>
    <message>
        <source>Messwerte Zeit</source>
        <translation>Messwerte Zeit</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Reset</translation>
    </message>
    <message>
        <source>Trigger</source>
        <translation>Trigger</translation>
    </message>
</context>
<context>
    <name>CZT_Logic_Control_Counter_CSV</name>
    <message>
        <source>Anzahl Eingänge</source>
        <translation>Anzahl Eingänge</translation>
    </message>
    <message>
        <source>Dateiname</source>
        <translation>Dateiname</translation>
    </message>
    <message>
        <source>Datum</source>
        <translation>Datum</translation>
    </message>
    <message>
        <source>Eingang</source>
        <translation>Eingang</translation>
    </message>
    <message>
        <source>Email Adresse</source>
        <translation>Email Adresse</translation>
    </message>
    <message>
        <source>Email Betreff</source>
        <translation>Email Betreff</translation>
    </message>
    <message>
        <source>Email Senden</source>
        <translation>Email Senden</translation>
    </message>
    <message>
        <source>Email Text</source>
        <translation>Email Text</translation>
    </message>
    <message>
        <source>Email Wartezeit</source>
        <translation>Email Wartezeit</translation>
    </message>
    <message>
        <source>Fehler</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>Kommazeichen</source>
        <translation>Kommazeichen</translation>
    </message>
    <message>
        <source>Max. Anzahl Rotation</source>
        <translation>Max. Anzahl Rotation</translation>
    </message>
    <message>
        <source>Rotation</source>
        <translation>Rotation</translation>
    </message>
    <message>
        <source>Spaltenüberschriften
(Trennzeichen=&quot;;&quot;)</source>
        <translation>Spaltenüberschriften
(Trennzeichen=&quot;;&quot;)</translation>
    </message>
    <message>
        <source>Trigger</source>
        <translation>Trigger</translation>
    </message>
    <message>
        <source>Zahlenformat</source>
        <translation>Zahlenformat</translation>
    </message>
    <message>
        <source>Zeit</source>
        <translation>Zeit</translation>
    </message>
</context>
<context>
    <name>CZT_Logic_Control_Counter_Impuls</name>
    <message>
        <source>Fallende Flanke</source>
        <translation>Fallende Flanke</translation>
    </message>
    <message>
        <source>Flankenwechsel</source>
        <translation>Flankenwechsel</translation>
    </message>
    <message>
        <source>Inkrement</source>
        <translation>Inkrement</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Reset</translation>
    </message>
    <message>
        <source>Steigende Flanke</source>
        <translation>Steigende Flanke</translation>
    </message>
    <message>
        <source>Telegramm</source>
        <translation>Telegramm</translation>
    </message>
    <message>
        <source>Trigger</source>
        <translation>Trigger</translation>
    </message>
    <message>
        <source>Zählerstand</source>
        <translation>Zählerstand</translation>
    </message>
</context>
<context>
    <name>CZT_Logic_Control_Counter_KWH</name>
    <message>
        <source>Leistung P</source>
        <translation>Leistung P</translation>
    </message>
    <message>
        <source>Leistung in kWh</source>
        <translation>Leistung in kWh</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Reset</translation>
    </message>
</context>
<context>
    <name>CZT_Logic_Control_Counter_STWMJ</name>
    <message>
        <source>Adressen generieren</source>
        <translation>Adressen generieren</translation>
    </message>
    <message>
        <source>Jahr aktuell</source>
        <translation>Jahr aktuell</translation>
    </message>
    <message>
        <source>Jahr vorher</source>
        <translation>Jahr vorher</translation>
    </message>
    <message>
        <source>Monat aktuell</source>
        <translation>Monat aktuell</translation>
    </message>
    <message>
        <source>Monat vorher</source>
        <translation>Monat vorher</translation>
    </message>
    <message>
        <source>Reserve</source>
        <translation>Reserve</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Reset</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>Stunde aktuell</source>
        <translation>Stunde aktuell</translation>
    </message>
    <message>
        <source>Stunde vorher</source>
        <translation>Stunde vorher</translation>
    </message>
    <message>
        <source>Tag aktuell</source>
        <translation>Tag aktuell</translation>
    </message>
    <message>
        <source>Tag vorher</source>
        <translation>Tag vorher</translation>
    </message>
    <message>
        <source>Wert</source>
        <translation>Wert</translation>
    </message>
    <message>
        <source>Woche aktuell</source>
        <translation>Woche aktuell</translation>
    </message>
    <message>
        <source>Woche vorher</source>
        <translation>Woche vorher</translation>
    </message>
</context>
<context>
    <name>CZT_Logic_Control_Counter_UpDown</name>
    <message>
        <source>Ab</source>
        <translation>Ab</translation>
    </message>
    <message>
        <source>Auf</source>
        <translation>Auf</translation>
    </message>
    <message>
        <source>Auto Reset größer Maximum</source>
        <translation>Auto Reset größer Maximum</translation>
    </message>
    <message>
        <source>Auto Reset kleiner Minimum</source>
        <translation>Auto Reset kleiner Minimum</translation>
    </message>
    <message>
        <source>Maximum</source>
        <translation>Maximum</translation>
    </message>
    <message>
        <source>Maximum erreicht</source>
        <translation>Maximum erreicht</translation>
    </message>
    <message>
        <source>Minimum</source>
        <translation>Minimum</translation>
    </message>
    <message>
        <source>Minimum erreicht</source>
        <translation>Minimum erreicht</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Reset</translation>
    </message>
    <message>
        <source>Schritt</source>
        <translation>Schritt</translation>
    </message>
    <message>
        <source>Wert aktuell</source>
        <translation>Wert aktuell</translation>
    </message>
    <message>
        <source>Wert nach Reset</source>
        <translation>Wert nach Reset</translation>
    </message>
</context>
<context>
    <name>CZT_Logic_Control_Counter_Uptime</name>
    <message>
        <source>Reset</source>
        <translation>Reset</translation>
    </message>
    <message>
        <source>Trigger</source>
        <translation>Trigger</translation>
    </message>
    <message>
        <source>Zählerstand aktuell</source>
        <translation>Zählerstand aktuell</translation>
    </message>
    <message>
        <source>Zählerstand gesamt</source>
        <translation>Zählerstand gesamt</translation>
    </message>
</context>
<context>
    <name>CZT_Logic_Control_Math_Sun</name>
    <message>
        <source>Adressen generieren</source>
        <translation>Adressen generieren</translation>
    </message>
    <message>
        <source>Aufgang/Untergang</source>
        <translation>Aufgang/Untergang</translation>
    </message>
    <message>
        <source>Ausgang Aufgang</source>
        <translation>Ausgang Aufgang</translation>
    </message>
    <message>
        <source>Ausgang Untergang</source>
        <translation>Ausgang Untergang</translation>
    </message>
    <message>
        <source>Azimut</source>
        <translation>Azimut</translation>
    </message>
    <message>
        <source>Breitengrad</source>
        <translation>Breitengrad</translation>
    </message>
    <message>
        <source>Elevation</source>
        <translation>Elevation</translation>
    </message>
    <message>
        <source>Längengrad</source>
        <translation>Längengrad</translation>
    </message>
    <message>
        <source>Offset Aufgang</source>
        <translation>Offset Aufgang</translation>
    </message>
    <message>
        <source>Offset Untergang</source>
        <translation>Offset Untergang</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>Zeit Aufgang h</source>
        <translation>Zeit Aufgang h</translation>
    </message>
    <message>
        <source>Zeit Aufgang m</source>
        <translation>Zeit Aufgang m</translation>
    </message>
    <message>
        <source>Zeit Untergang h</source>
        <translation>Zeit Untergang h</translation>
    </message>
    <message>
        <source>Zeit Untergang m</source>
        <translation>Zeit Untergang m</translation>
    </message>
    <message>
        <source>Zeitzone (1=AUT)</source>
        <translation>Zeitzone (1=AUT)</translation>
    </message>
</context>
<context>
    <name>CZT_Logic_Control_Timer_TgmCheck</name>
    <message>
        <source>Adressen generieren</source>
        <translation>Adressen generieren</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Start</translation>
    </message>
</context>
<context>
    <name>CZT_Logic_Control_Timer_Timeserver</name>
    <message>
        <source>Adressen generieren</source>
        <translation>Adressen generieren</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Start</translation>
    </message>
</context>
</TS>
