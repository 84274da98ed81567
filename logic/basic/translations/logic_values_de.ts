<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE" sourcelanguage="de_DE">
<context>
    <name>CZT_Logic_Control_Math_Abs</name>
    <message>
        <source>Absolutwert</source>
        <translation>Absolutwert</translation>
    </message>
    <message>
        <source>Ergebnis</source>
        <translation>Ergebnis</translation>
    </message>
    <message>
        <source>Nur negativ</source>
        <translation>Nur negativ</translation>
    </message>
    <message>
        <source>Nur positiv</source>
        <translation>Nur positiv</translation>
    </message>
    <message>
        <source>Typ</source>
        <translation>Typ</translation>
    </message>
    <message>
        <source>Umwandlung negativ</source>
        <translation>Umwandlung negativ</translation>
    </message>
    <message>
        <source>Umwandlung positiv</source>
        <translation>Umwandlung positiv</translation>
    </message>
    <message>
        <source>Variable</source>
        <translation>Variable</translation>
    </message>
</context>
<context>
    <name>CZT_Logic_Control_Math_Add</name>
    <message>
        <source>A1</source>
        <translation>A1</translation>
    </message>
    <message>
        <source>Anzahl Eingänge</source>
        <translation>Anzahl Eingänge</translation>
    </message>
    <message>
        <source>Ausgang 1</source>
        <translation>Ausgang 1</translation>
    </message>
    <message>
        <source>Eingang</source>
        <translation>Eingang</translation>
    </message>
    <message>
        <source>Event Update</source>
        <translation>Event Update</translation>
    </message>
    <message>
        <source>K</source>
        <translation>K</translation>
    </message>
    <message>
        <source>Klick Event</source>
        <translation>Klick Event</translation>
    </message>
</context>
<context>
    <name>CZT_Logic_Control_Math_Avr</name>
    <message>
        <source>Anzahl Eingänge</source>
        <translation>Anzahl Eingänge</translation>
    </message>
    <message>
        <source>Durchschnitt</source>
        <translation>Durchschnitt</translation>
    </message>
    <message>
        <source>Eingang</source>
        <translation>Eingang</translation>
    </message>
</context>
<context>
    <name>CZT_Logic_Control_Math_Date_To_Timestamp</name>
    <message>
        <source>Datum</source>
        <translation>Datum</translation>
    </message>
    <message>
        <source>Zeit</source>
        <translation>Zeit</translation>
    </message>
    <message>
        <source>Zeitstempel</source>
        <translation>Zeitstempel</translation>
    </message>
</context>
<context>
    <name>CZT_Logic_Control_Math_Div</name>
    <message>
        <source>Dividend</source>
        <translation>Dividend</translation>
    </message>
    <message>
        <source>Divisor</source>
        <translation>Divisor</translation>
    </message>
    <message>
        <source>Ergebnis</source>
        <translation>Ergebnis</translation>
    </message>
</context>
<context>
    <name>CZT_Logic_Control_Math_Max</name>
    <message>
        <source>Anzahl Eingänge</source>
        <translation>Anzahl Eingänge</translation>
    </message>
    <message>
        <source>Eingang</source>
        <translation>Eingang</translation>
    </message>
    <message>
        <source>Maximum</source>
        <translation>Maximum</translation>
    </message>
    <message>
        <source>Maximum+Offset</source>
        <translation>Maximum+Offset</translation>
    </message>
    <message>
        <source>Offset Ausgang</source>
        <translation>Offset Ausgang</translation>
    </message>
    <message>
        <source>Offset nur bei Max ungleich 0 addieren</source>
        <translation>Offset nur bei Max ungleich 0 addieren</translation>
    </message>
</context>
<context>
    <name>CZT_Logic_Control_Math_Min</name>
    <message>
        <source>Anzahl Eingänge</source>
        <translation>Anzahl Eingänge</translation>
    </message>
    <message>
        <source>Eingang</source>
        <translation>Eingang</translation>
    </message>
    <message>
        <source>Minimum</source>
        <translation>Minimum</translation>
    </message>
    <message>
        <source>Minimum+Offset</source>
        <translation>Minimum+Offset</translation>
    </message>
    <message>
        <source>Offset Ausgang</source>
        <translation>Offset Ausgang</translation>
    </message>
    <message>
        <source>Offset nur bei Min ungleich 0 addieren</source>
        <translation>Offset nur bei Min ungleich 0 addieren</translation>
    </message>
</context>
<context>
    <name>CZT_Logic_Control_Math_Mod</name>
    <message>
        <source>Dividend</source>
        <translation>Dividend</translation>
    </message>
    <message>
        <source>Divisor</source>
        <translation>Divisor</translation>
    </message>
    <message>
        <source>Rest</source>
        <translation>Rest</translation>
    </message>
</context>
<context>
    <name>CZT_Logic_Control_Math_Mul</name>
    <message>
        <source>Ergebnis</source>
        <translation>Ergebnis</translation>
    </message>
    <message>
        <source>Multiplikand</source>
        <translation>Multiplikand</translation>
    </message>
    <message>
        <source>Multiplikator</source>
        <translation>Multiplikator</translation>
    </message>
    <message>
        <source>Reserve</source>
        <translation>Reserve</translation>
    </message>
</context>
<context>
    <name>CZT_Logic_Control_Math_Pod</name>
    <message>
        <source>Basis</source>
        <translation>Basis</translation>
    </message>
    <message>
        <source>Exponent</source>
        <translation>Exponent</translation>
    </message>
    <message>
        <source>Wert</source>
        <translation>Wert</translation>
    </message>
</context>
<context>
    <name>CZT_Logic_Control_Math_Rad</name>
    <message>
        <source>Wert</source>
        <translation>Wert</translation>
    </message>
    <message>
        <source>Wert (Radikant)</source>
        <translation>Wert (Radikant)</translation>
    </message>
    <message>
        <source>Wurzel (Wurzelexponent)</source>
        <translation>Wurzel (Wurzelexponent)</translation>
    </message>
</context>
<context>
    <name>CZT_Logic_Control_Math_Sub</name>
    <message>
        <source>Differenz</source>
        <translation>Differenz</translation>
    </message>
    <message>
        <source>Minuend</source>
        <translation>Minuend</translation>
    </message>
    <message>
        <source>Subtrahend</source>
        <translation>Subtrahend</translation>
    </message>
</context>
<context>
    <name>CZT_Logic_Control_Math_Timestamp_To_Date</name>
    <message>
        <source>Datum</source>
        <translation>Datum</translation>
    </message>
    <message>
        <source>Zeit</source>
        <translation>Zeit</translation>
    </message>
    <message>
        <source>Zeitstempel</source>
        <translation>Zeitstempel</translation>
    </message>
</context>
<context>
    <name>CZT_Logic_Control_Timer_Kontakt</name>
    <message>
        <source>Ausgang</source>
        <translation>Ausgang</translation>
    </message>
    <message>
        <source>Eingang</source>
        <translation>Eingang</translation>
    </message>
    <message>
        <source>Zeit s</source>
        <translation>Zeit s</translation>
    </message>
</context>
<context>
    <name>CZT_Logic_Control_Timer_PWM</name>
    <message>
        <source>Freigabe</source>
        <translation>Freigabe</translation>
    </message>
    <message>
        <source>Maximum</source>
        <translation>Maximum</translation>
    </message>
    <message>
        <source>Minimum</source>
        <translation>Minimum</translation>
    </message>
    <message>
        <source>Puls</source>
        <translation>Puls</translation>
    </message>
    <message>
        <source>Puls Zeit</source>
        <translation>Puls Zeit</translation>
    </message>
    <message>
        <source>Pulszeit</source>
        <translation>Pulszeit</translation>
    </message>
    <message>
        <source>Wert</source>
        <translation>Wert</translation>
    </message>
</context>
<context>
    <name>CZT_Logic_Control_Timer_Reset_PULS</name>
    <message>
        <source>Freigabe</source>
        <translation>Freigabe</translation>
    </message>
    <message>
        <source>Puls 1</source>
        <translation>Puls 1</translation>
    </message>
    <message>
        <source>Puls 2</source>
        <translation>Puls 2</translation>
    </message>
    <message>
        <source>Puls Zeit</source>
        <translation>Puls Zeit</translation>
    </message>
    <message>
        <source>Pulszeit</source>
        <translation>Pulszeit</translation>
    </message>
    <message>
        <source>Zeitbasis</source>
        <translation>Zeitbasis</translation>
    </message>
</context>
<context>
    <name>CZT_Logic_Control_Timer_TOFF</name>
    <message>
        <source>Ausgang</source>
        <translation>Ausgang</translation>
    </message>
    <message>
        <source>Freigabe</source>
        <translation>Freigabe</translation>
    </message>
    <message>
        <source>Restzeit</source>
        <translation>Restzeit</translation>
    </message>
    <message>
        <source>Zeit</source>
        <translation>Zeit</translation>
    </message>
    <message>
        <source>Zeitbasis</source>
        <translation>Zeitbasis</translation>
    </message>
</context>
<context>
    <name>CZT_Logic_Control_Timer_TON</name>
    <message>
        <source>Ausgang</source>
        <translation>Ausgang</translation>
    </message>
    <message>
        <source>Freigabe</source>
        <translation>Freigabe</translation>
    </message>
    <message>
        <source>Restzeit</source>
        <translation>Restzeit</translation>
    </message>
    <message>
        <source>Zeit</source>
        <translation>Zeit</translation>
    </message>
    <message>
        <source>Zeitbasis</source>
        <translation>Zeitbasis</translation>
    </message>
</context>
<context>
    <name>CZT_Logic_Control_Timer_TPULS</name>
    <message>
        <source>Ausgang</source>
        <translation>Ausgang</translation>
    </message>
    <message>
        <source>Freigabe</source>
        <translation>Freigabe</translation>
    </message>
    <message>
        <source>Nachtriggern</source>
        <translation>Nachtriggern</translation>
    </message>
    <message>
        <source>Restzeit</source>
        <translation>Restzeit</translation>
    </message>
    <message>
        <source>Zeit</source>
        <translation>Zeit</translation>
    </message>
    <message>
        <source>Zeitbasis</source>
        <translation>Zeitbasis</translation>
    </message>
</context>
<context>
    <name>CZT_Logic_Control_Timer_Takt</name>
    <message>
        <source>Freigabe</source>
        <translation>Freigabe</translation>
    </message>
    <message>
        <source>Restzeit</source>
        <translation>Restzeit</translation>
    </message>
    <message>
        <source>Takt</source>
        <translation>Takt</translation>
    </message>
    <message>
        <source>Taktzeit Aus</source>
        <translation>Taktzeit Aus</translation>
    </message>
    <message>
        <source>Taktzeit Ein</source>
        <translation>Taktzeit Ein</translation>
    </message>
    <message>
        <source>Zeitbasis</source>
        <translation>Zeitbasis</translation>
    </message>
</context>
<context>
    <name>CZT_Logic_Control_Timer_TgmCheck</name>
    <message>
        <source>Autom. Reset</source>
        <translation>Autom. Reset</translation>
    </message>
    <message>
        <source>Fehler</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>Fehler addieren</source>
        <translation>Fehler addieren</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Reset</translation>
    </message>
    <message>
        <source>Telegramm</source>
        <translation>Telegramm</translation>
    </message>
    <message>
        <source>Zeit Rest</source>
        <translation>Zeit Rest</translation>
    </message>
    <message>
        <source>Zeit Überwachung</source>
        <translation>Zeit Überwachung</translation>
    </message>
</context>
<context>
    <name>CZT_Logic_Control_Timer_TgmRead_Trigger</name>
    <message>
        <source>Anzahl IO</source>
        <translation>Anzahl IO</translation>
    </message>
    <message>
        <source>Ausgang</source>
        <translation>Ausgang</translation>
    </message>
    <message>
        <source>Eingang</source>
        <translation>Eingang</translation>
    </message>
    <message>
        <source>Nur Schreibbefehle</source>
        <translation>Nur Schreibbefehle</translation>
    </message>
    <message>
        <source>Verzögerung</source>
        <translation>Verzögerung</translation>
    </message>
</context>
<context>
    <name>CZT_Logic_Control_Timer_TgmRead_Zyklisch</name>
    <message>
        <source>Adresse</source>
        <translation>Adresse</translation>
    </message>
    <message>
        <source>Anzahl</source>
        <translation>Anzahl</translation>
    </message>
    <message>
        <source>Zeit Lesen</source>
        <translation>Zeit Lesen</translation>
    </message>
</context>
<context>
    <name>CZT_Logic_Control_Timer_TgmWrite_Zyklisch</name>
    <message>
        <source>Freigabe</source>
        <translation>Freigabe</translation>
    </message>
    <message>
        <source>Restzeit</source>
        <translation>Restzeit</translation>
    </message>
    <message>
        <source>Telegramm</source>
        <translation>Telegramm</translation>
    </message>
    <message>
        <source>Wert</source>
        <translation>Wert</translation>
    </message>
    <message>
        <source>Zeit</source>
        <translation>Zeit</translation>
    </message>
</context>
<context>
    <name>CZT_Logic_Control_Timer_Timeserver</name>
    <message>
        <source>Datum*</source>
        <translation>Datum*</translation>
    </message>
    <message>
        <source>Jahr</source>
        <translation>Jahr</translation>
    </message>
    <message>
        <source>Minute</source>
        <translation>Minute</translation>
    </message>
    <message>
        <source>Monat</source>
        <translation>Monat</translation>
    </message>
    <message>
        <source>Sekunde</source>
        <translation>Sekunde</translation>
    </message>
    <message>
        <source>Stunde</source>
        <translation>Stunde</translation>
    </message>
    <message>
        <source>Tag</source>
        <translation>Tag</translation>
    </message>
    <message>
        <source>Zeit*</source>
        <translation>Zeit*</translation>
    </message>
    <message>
        <source>Zyklisch senden s</source>
        <translation>Zyklisch senden s</translation>
    </message>
</context>
<context>
    <name>CZT_Logic_Control_Timer_Timeslave</name>
    <message>
        <source>Datum*</source>
        <translation>Datum*</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Zeit*</source>
        <translation>Zeit*</translation>
    </message>
</context>
<context>
    <name>CZT_Logic_Control_Timer_Treppe</name>
    <message>
        <source>Ausgang</source>
        <translation>Ausgang</translation>
    </message>
    <message>
        <source>Bei 0 Telegramm ausschalten</source>
        <translation>Bei 0 Telegramm ausschalten</translation>
    </message>
    <message>
        <source>Ein/Aus umschalten</source>
        <translation>Ein/Aus umschalten</translation>
    </message>
    <message>
        <source>Freigabe</source>
        <translation>Freigabe</translation>
    </message>
    <message>
        <source>Restzeit</source>
        <translation>Restzeit</translation>
    </message>
    <message>
        <source>Trigger</source>
        <translation>Trigger</translation>
    </message>
    <message>
        <source>Zeit</source>
        <translation>Zeit</translation>
    </message>
    <message>
        <source>Zeit nachtriggern</source>
        <translation>Zeit nachtriggern</translation>
    </message>
    <message>
        <source>Zeitbasis</source>
        <translation>Zeitbasis</translation>
    </message>
</context>
<context>
    <name>CZT_Logic_Control_UP_Call</name>
    <message>
        <source>Ausgang</source>
        <translation>Ausgang</translation>
    </message>
    <message>
        <source>Unterprogramm GUID</source>
        <translation>Unterprogramm GUID</translation>
    </message>
    <message>
        <source>Unterprogramm Name</source>
        <translation>Unterprogramm Name</translation>
    </message>
</context>
<context>
    <name>CZT_Logic_Control_UP_Inputs</name>
    <message>
        <source>Anzahl Eingänge</source>
        <translation>Anzahl Eingänge</translation>
    </message>
    <message>
        <source>Ausgang</source>
        <translation>Ausgang</translation>
    </message>
    <message>
        <source>Eingang</source>
        <translation>Eingang</translation>
    </message>
</context>
<context>
    <name>CZT_Logic_Control_UP_Outputs</name>
    <message>
        <source>Anzahl Ausgänge</source>
        <translation>Anzahl Ausgänge</translation>
    </message>
</context>
<context>
    <name>CZT_Logic_Control_Vergleich</name>
    <message>
        <source>A1</source>
        <translation>A1</translation>
    </message>
    <message>
        <source>Hysterese</source>
        <translation>Hysterese</translation>
    </message>
    <message>
        <source>Minus</source>
        <translation>Minus</translation>
    </message>
    <message>
        <source>Plus</source>
        <translation>Plus</translation>
    </message>
    <message>
        <source>Plus/Minus</source>
        <translation>Plus/Minus</translation>
    </message>
    <message>
        <source>Typ Hysterese</source>
        <translation>Typ Hysterese</translation>
    </message>
    <message>
        <source>Vergleicher</source>
        <translation>Vergleicher</translation>
    </message>
    <message>
        <source>Wert 1</source>
        <translation>Wert 1</translation>
    </message>
    <message>
        <source>Wert 2</source>
        <translation>Wert 2</translation>
    </message>
</context>
<context>
    <name>CZT_Logic_Control_Vergleich_S1_S2</name>
    <message>
        <source>A1</source>
        <translation>A1</translation>
    </message>
    <message>
        <source>Freigabe</source>
        <translation>Freigabe</translation>
    </message>
    <message>
        <source>Freigabe aus = Ausgang aus</source>
        <translation>Freigabe aus = Ausgang aus</translation>
    </message>
    <message>
        <source>Freigabe aus = Ausgang unverändert</source>
        <translation>Freigabe aus = Ausgang unverändert</translation>
    </message>
    <message>
        <source>IW&lt;S1=AUS/IW&gt;S2=EIN</source>
        <translation>IW&lt;S1=AUS/IW&gt;S2=EIN</translation>
    </message>
    <message>
        <source>IW&lt;S1=EIN/IW&gt;S2=AUS</source>
        <translation>IW&lt;S1=EIN/IW&gt;S2=AUS</translation>
    </message>
    <message>
        <source>IW&gt;=S1 UND IW&lt;=S2=EIN</source>
        <translation>IW&gt;=S1 UND IW&lt;=S2=EIN</translation>
    </message>
    <message>
        <source>IW&gt;S1=AUS/IW&lt;S2=EIN</source>
        <translation>IW&gt;S1=AUS/IW&lt;S2=EIN</translation>
    </message>
    <message>
        <source>IW&gt;S1=EIN/IW&lt;S2=AUS</source>
        <translation>IW&gt;S1=EIN/IW&lt;S2=AUS</translation>
    </message>
    <message>
        <source>Istwert*</source>
        <translation>Istwert*</translation>
    </message>
    <message>
        <source>Sollwert 1*</source>
        <translation>Sollwert 1*</translation>
    </message>
    <message>
        <source>Sollwert 2*</source>
        <translation>Sollwert 2*</translation>
    </message>
    <message>
        <source>Typ Freigabe</source>
        <translation>Typ Freigabe</translation>
    </message>
    <message>
        <source>Typ Vergleich</source>
        <translation>Typ Vergleich</translation>
    </message>
</context>
<context>
    <name>CZT_Logic_Control_Wenn</name>
    <message>
        <source>A1</source>
        <translation>A1</translation>
    </message>
    <message>
        <source>Epsilon</source>
        <translation>Epsilon</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Send</translation>
    </message>
    <message>
        <source>Vergleicher</source>
        <translation>Vergleicher</translation>
    </message>
    <message>
        <source>Wert 1</source>
        <translation>Wert 1</translation>
    </message>
    <message>
        <source>Wert 2</source>
        <translation>Wert 2</translation>
    </message>
</context>
</TS>
