<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_GB" sourcelanguage="de_DE">
<context>
    <name>CZT_Logic_Control_Math_Abs</name>
    <message>
        <source>Absolutwert</source>
        <translation>Absolute value</translation>
    </message>
    <message>
        <source>Ergebnis</source>
        <translation>Result</translation>
    </message>
    <message>
        <source>Nur negativ</source>
        <translation>Negative only</translation>
    </message>
    <message>
        <source>Nur positiv</source>
        <translation>Positive only</translation>
    </message>
    <message>
        <source>Typ</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>Umwandlung negativ</source>
        <translation>Convert to negative</translation>
    </message>
    <message>
        <source>Umwandlung positiv</source>
        <translation>Convert to positive</translation>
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
        <translation>Number of inputs</translation>
    </message>
    <message>
        <source>Ausgang 1</source>
        <translation>Output 1</translation>
    </message>
    <message>
        <source>Eingang</source>
        <translation>Input</translation>
    </message>
    <message>
        <source>Event Update</source>
        <translation>Event update</translation>
    </message>
    <message>
        <source>K</source>
        <translation>K</translation>
    </message>
    <message>
        <source>Klick Event</source>
        <translation>Click event</translation>
    </message>
</context>
<context>
    <name>CZT_Logic_Control_Math_Avr</name>
    <message>
        <source>Anzahl Eingänge</source>
        <translation>Number of inputs</translation>
    </message>
    <message>
        <source>Durchschnitt</source>
        <translation>Average</translation>
    </message>
    <message>
        <source>Eingang</source>
        <translation>Input</translation>
    </message>
</context>
<context>
    <name>CZT_Logic_Control_Math_Date_To_Timestamp</name>
    <message>
        <source>Datum</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>Zeit</source>
        <translation>Time</translation>
    </message>
    <message>
        <source>Zeitstempel</source>
        <translation>Timestamp</translation>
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
        <translation>Result</translation>
    </message>
</context>
<context>
    <name>CZT_Logic_Control_Math_Max</name>
    <message>
        <source>Anzahl Eingänge</source>
        <translation>Number of inputs</translation>
    </message>
    <message>
        <source>Eingang</source>
        <translation>Input</translation>
    </message>
    <message>
        <source>Maximum</source>
        <translation>Maximum</translation>
    </message>
    <message>
        <source>Maximum+Offset</source>
        <translation>Maximum+offset</translation>
    </message>
    <message>
        <source>Offset Ausgang</source>
        <translation>Output offset</translation>
    </message>
    <message>
        <source>Offset nur bei Max ungleich 0 addieren</source>
        <translation>Add offset only when max is not 0</translation>
    </message>
</context>
<context>
    <name>CZT_Logic_Control_Math_Min</name>
    <message>
        <source>Anzahl Eingänge</source>
        <translation>Number of inputs</translation>
    </message>
    <message>
        <source>Eingang</source>
        <translation>Input</translation>
    </message>
    <message>
        <source>Minimum</source>
        <translation>Minimum</translation>
    </message>
    <message>
        <source>Minimum+Offset</source>
        <translation>Minimum+offset</translation>
    </message>
    <message>
        <source>Offset Ausgang</source>
        <translation>Output offset</translation>
    </message>
    <message>
        <source>Offset nur bei Min ungleich 0 addieren</source>
        <translation>Add offset only when min is not 0</translation>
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
        <translation>Remainder</translation>
    </message>
</context>
<context>
    <name>CZT_Logic_Control_Math_Mul</name>
    <message>
        <source>Ergebnis</source>
        <translation>Result</translation>
    </message>
    <message>
        <source>Multiplikand</source>
        <translation>Multiplicand</translation>
    </message>
    <message>
        <source>Multiplikator</source>
        <translation>Multiplier</translation>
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
        <translation>Base</translation>
    </message>
    <message>
        <source>Exponent</source>
        <translation>Exponent</translation>
    </message>
    <message>
        <source>Wert</source>
        <translation>Value</translation>
    </message>
</context>
<context>
    <name>CZT_Logic_Control_Math_Rad</name>
    <message>
        <source>Wert</source>
        <translation>Value</translation>
    </message>
    <message>
        <source>Wert (Radikant)</source>
        <translation>Value (radicand)</translation>
    </message>
    <message>
        <source>Wurzel (Wurzelexponent)</source>
        <translation>Root (index)</translation>
    </message>
</context>
<context>
    <name>CZT_Logic_Control_Math_Sub</name>
    <message>
        <source>Differenz</source>
        <translation>Difference</translation>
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
        <translation>Date</translation>
    </message>
    <message>
        <source>Zeit</source>
        <translation>Time</translation>
    </message>
    <message>
        <source>Zeitstempel</source>
        <translation>Timestamp</translation>
    </message>
</context>
<context>
    <name>CZT_Logic_Control_Timer_Kontakt</name>
    <message>
        <source>Ausgang</source>
        <translation>Output</translation>
    </message>
    <message>
        <source>Eingang</source>
        <translation>Input</translation>
    </message>
    <message>
        <source>Zeit s</source>
        <translation>Time s</translation>
    </message>
</context>
<context>
    <name>CZT_Logic_Control_Timer_PWM</name>
    <message>
        <source>Freigabe</source>
        <translation>Enable</translation>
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
        <translation>Pulse</translation>
    </message>
    <message>
        <source>Puls Zeit</source>
        <translation>Pulse time</translation>
    </message>
    <message>
        <source>Pulszeit</source>
        <translation>Pulse time</translation>
    </message>
    <message>
        <source>Wert</source>
        <translation>Value</translation>
    </message>
</context>
<context>
    <name>CZT_Logic_Control_Timer_Reset_PULS</name>
    <message>
        <source>Freigabe</source>
        <translation>Enable</translation>
    </message>
    <message>
        <source>Puls 1</source>
        <translation>Pulse 1</translation>
    </message>
    <message>
        <source>Puls 2</source>
        <translation>Pulse 2</translation>
    </message>
    <message>
        <source>Puls Zeit</source>
        <translation>Pulse time</translation>
    </message>
    <message>
        <source>Pulszeit</source>
        <translation>Pulse time</translation>
    </message>
    <message>
        <source>Zeitbasis</source>
        <translation>Time base</translation>
    </message>
</context>
<context>
    <name>CZT_Logic_Control_Timer_TOFF</name>
    <message>
        <source>Ausgang</source>
        <translation>Output</translation>
    </message>
    <message>
        <source>Freigabe</source>
        <translation>Enable</translation>
    </message>
    <message>
        <source>Restzeit</source>
        <translation>Remaining time</translation>
    </message>
    <message>
        <source>Zeit</source>
        <translation>Time</translation>
    </message>
    <message>
        <source>Zeitbasis</source>
        <translation>Time base</translation>
    </message>
</context>
<context>
    <name>CZT_Logic_Control_Timer_TON</name>
    <message>
        <source>Ausgang</source>
        <translation>Output</translation>
    </message>
    <message>
        <source>Freigabe</source>
        <translation>Enable</translation>
    </message>
    <message>
        <source>Restzeit</source>
        <translation>Remaining time</translation>
    </message>
    <message>
        <source>Zeit</source>
        <translation>Time</translation>
    </message>
    <message>
        <source>Zeitbasis</source>
        <translation>Time base</translation>
    </message>
</context>
<context>
    <name>CZT_Logic_Control_Timer_TPULS</name>
    <message>
        <source>Ausgang</source>
        <translation>Output</translation>
    </message>
    <message>
        <source>Freigabe</source>
        <translation>Enable</translation>
    </message>
    <message>
        <source>Nachtriggern</source>
        <translation>Retrigger</translation>
    </message>
    <message>
        <source>Restzeit</source>
        <translation>Remaining time</translation>
    </message>
    <message>
        <source>Zeit</source>
        <translation>Time</translation>
    </message>
    <message>
        <source>Zeitbasis</source>
        <translation>Time base</translation>
    </message>
</context>
<context>
    <name>CZT_Logic_Control_Timer_Takt</name>
    <message>
        <source>Freigabe</source>
        <translation>Enable</translation>
    </message>
    <message>
        <source>Restzeit</source>
        <translation>Remaining time</translation>
    </message>
    <message>
        <source>Takt</source>
        <translation>Clock</translation>
    </message>
    <message>
        <source>Taktzeit Aus</source>
        <translation>Clock time off</translation>
    </message>
    <message>
        <source>Taktzeit Ein</source>
        <translation>Clock time on</translation>
    </message>
    <message>
        <source>Zeitbasis</source>
        <translation>Time base</translation>
    </message>
</context>
<context>
    <name>CZT_Logic_Control_Timer_TgmCheck</name>
    <message>
        <source>Autom. Reset</source>
        <translation>Autom. reset</translation>
    </message>
    <message>
        <source>Fehler</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Fehler addieren</source>
        <translation>Add errors</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Reset</translation>
    </message>
    <message>
        <source>Telegramm</source>
        <translation>Telegram</translation>
    </message>
    <message>
        <source>Zeit Rest</source>
        <translation>Time remaining</translation>
    </message>
    <message>
        <source>Zeit Überwachung</source>
        <translation>Watch time</translation>
    </message>
</context>
<context>
    <name>CZT_Logic_Control_Timer_TgmRead_Trigger</name>
    <message>
        <source>Anzahl IO</source>
        <translation>Number of IO</translation>
    </message>
    <message>
        <source>Ausgang</source>
        <translation>Output</translation>
    </message>
    <message>
        <source>Eingang</source>
        <translation>Input</translation>
    </message>
    <message>
        <source>Nur Schreibbefehle</source>
        <translation>Write commands only</translation>
    </message>
    <message>
        <source>Verzögerung</source>
        <translation>Delay</translation>
    </message>
</context>
<context>
    <name>CZT_Logic_Control_Timer_TgmRead_Zyklisch</name>
    <message>
        <source>Adresse</source>
        <translation>Address</translation>
    </message>
    <message>
        <source>Anzahl</source>
        <translation>Count</translation>
    </message>
    <message>
        <source>Zeit Lesen</source>
        <translation>Read time</translation>
    </message>
</context>
<context>
    <name>CZT_Logic_Control_Timer_TgmWrite_Zyklisch</name>
    <message>
        <source>Freigabe</source>
        <translation>Enable</translation>
    </message>
    <message>
        <source>Restzeit</source>
        <translation>Remaining time</translation>
    </message>
    <message>
        <source>Telegramm</source>
        <translation>Telegram</translation>
    </message>
    <message>
        <source>Wert</source>
        <translation>Value</translation>
    </message>
    <message>
        <source>Zeit</source>
        <translation>Time</translation>
    </message>
</context>
<context>
    <name>CZT_Logic_Control_Timer_Timeserver</name>
    <message>
        <source>Datum*</source>
        <translation>Date*</translation>
    </message>
    <message>
        <source>Jahr</source>
        <translation>Year</translation>
    </message>
    <message>
        <source>Minute</source>
        <translation>Minute</translation>
    </message>
    <message>
        <source>Monat</source>
        <translation>Month</translation>
    </message>
    <message>
        <source>Sekunde</source>
        <translation>Second</translation>
    </message>
    <message>
        <source>Stunde</source>
        <translation>Hour</translation>
    </message>
    <message>
        <source>Tag</source>
        <translation>Day</translation>
    </message>
    <message>
        <source>Zeit*</source>
        <translation>Time*</translation>
    </message>
    <message>
        <source>Zyklisch senden s</source>
        <translation>Send cyclically s</translation>
    </message>
</context>
<context>
    <name>CZT_Logic_Control_Timer_Timeslave</name>
    <message>
        <source>Datum*</source>
        <translation>Date*</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Zeit*</source>
        <translation>Time*</translation>
    </message>
</context>
<context>
    <name>CZT_Logic_Control_Timer_Treppe</name>
    <message>
        <source>Ausgang</source>
        <translation>Output</translation>
    </message>
    <message>
        <source>Bei 0 Telegramm ausschalten</source>
        <translation>Switch off on telegram 0</translation>
    </message>
    <message>
        <source>Ein/Aus umschalten</source>
        <translation>Toggle on/off</translation>
    </message>
    <message>
        <source>Freigabe</source>
        <translation>Enable</translation>
    </message>
    <message>
        <source>Restzeit</source>
        <translation>Remaining time</translation>
    </message>
    <message>
        <source>Trigger</source>
        <translation>Trigger</translation>
    </message>
    <message>
        <source>Zeit</source>
        <translation>Time</translation>
    </message>
    <message>
        <source>Zeit nachtriggern</source>
        <translation>Retrigger time</translation>
    </message>
    <message>
        <source>Zeitbasis</source>
        <translation>Time base</translation>
    </message>
</context>
<context>
    <name>CZT_Logic_Control_UP_Call</name>
    <message>
        <source>Ausgang</source>
        <translation>Output</translation>
    </message>
    <message>
        <source>Unterprogramm GUID</source>
        <translation>Sub-programme GUID</translation>
    </message>
    <message>
        <source>Unterprogramm Name</source>
        <translation>Sub-programme name</translation>
    </message>
</context>
<context>
    <name>CZT_Logic_Control_UP_Inputs</name>
    <message>
        <source>Anzahl Eingänge</source>
        <translation>Number of inputs</translation>
    </message>
    <message>
        <source>Ausgang</source>
        <translation>Output</translation>
    </message>
    <message>
        <source>Eingang</source>
        <translation>Input</translation>
    </message>
</context>
<context>
    <name>CZT_Logic_Control_UP_Outputs</name>
    <message>
        <source>Anzahl Ausgänge</source>
        <translation>Number of outputs</translation>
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
        <translation>Hysteresis</translation>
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
        <translation>Plus/minus</translation>
    </message>
    <message>
        <source>Typ Hysterese</source>
        <translation>Hysteresis type</translation>
    </message>
    <message>
        <source>Vergleicher</source>
        <translation>Comparator</translation>
    </message>
    <message>
        <source>Wert 1</source>
        <translation>Value 1</translation>
    </message>
    <message>
        <source>Wert 2</source>
        <translation>Value 2</translation>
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
        <translation>Enable</translation>
    </message>
    <message>
        <source>Freigabe aus = Ausgang aus</source>
        <translation>Enable off = output off</translation>
    </message>
    <message>
        <source>Freigabe aus = Ausgang unverändert</source>
        <translation>Enable off = output unchanged</translation>
    </message>
    <message>
        <source>IW&lt;S1=AUS/IW&gt;S2=EIN</source>
        <translation>AV&lt;S1=OFF/AV&gt;S2=ON</translation>
    </message>
    <message>
        <source>IW&lt;S1=EIN/IW&gt;S2=AUS</source>
        <translation>AV&lt;S1=ON/AV&gt;S2=OFF</translation>
    </message>
    <message>
        <source>IW&gt;=S1 UND IW&lt;=S2=EIN</source>
        <translation>AV&gt;=S1 AND AV&lt;=S2=ON</translation>
    </message>
    <message>
        <source>IW&gt;S1=AUS/IW&lt;S2=EIN</source>
        <translation>AV&gt;S1=OFF/AV&lt;S2=ON</translation>
    </message>
    <message>
        <source>IW&gt;S1=EIN/IW&lt;S2=AUS</source>
        <translation>AV&gt;S1=ON/AV&lt;S2=OFF</translation>
    </message>
    <message>
        <source>Istwert*</source>
        <translation>Actual value*</translation>
    </message>
    <message>
        <source>Sollwert 1*</source>
        <translation>Set point 1*</translation>
    </message>
    <message>
        <source>Sollwert 2*</source>
        <translation>Set point 2*</translation>
    </message>
    <message>
        <source>Typ Freigabe</source>
        <translation>Enable type</translation>
    </message>
    <message>
        <source>Typ Vergleich</source>
        <translation>Comparison type</translation>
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
        <translation>Comparator</translation>
    </message>
    <message>
        <source>Wert 1</source>
        <translation>Value 1</translation>
    </message>
    <message>
        <source>Wert 2</source>
        <translation>Value 2</translation>
    </message>
</context>
</TS>
