<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_GB" sourcelanguage="de_DE">
<context>
    <name>CZT_Logic_Control_Bit_And</name>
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
        <source>Wert bei Aus</source>
        <translation>Value when off</translation>
    </message>
    <message>
        <source>Wert bei Ein</source>
        <translation>Value when on</translation>
    </message>
</context>
<context>
    <name>CZT_Logic_Control_Bit_Or</name>
    <message>
        <source>Anzahl Eingänge</source>
        <translation>Number of inputs</translation>
    </message>
    <message>
        <source>Eingang</source>
        <translation>Input</translation>
    </message>
    <message>
        <source>Wert bei Aus</source>
        <translation>Value when off</translation>
    </message>
    <message>
        <source>Wert bei Ein</source>
        <translation>Value when on</translation>
    </message>
</context>
<context>
    <name>CZT_Logic_Control_Bit_XOr</name>
    <message>
        <source>Anzahl Eingänge</source>
        <translation>Number of inputs</translation>
    </message>
    <message>
        <source>Eingang</source>
        <translation>Input</translation>
    </message>
</context>
<context>
    <name>CZT_Logic_Control_Bit_Inv</name>
    <message>
        <source>Anzahl Ein-Ausgänge</source>
        <translation>Number of inputs/outputs</translation>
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
    <name>CZT_Logic_Control_Bit_Zuweisung_1_1</name>
    <message>
        <source>Anzahl Ein-Ausgänge</source>
        <translation>Number of inputs/outputs</translation>
    </message>
    <message>
        <source>Ausgang</source>
        <translation>Output</translation>
    </message>
    <message>
        <source>Ausgänge immer aktualisieren</source>
        <translation>Always update outputs</translation>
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
        <source>Wert Aus</source>
        <translation>Value off</translation>
    </message>
    <message>
        <source>Wert Ein</source>
        <translation>Value on</translation>
    </message>
    <message>
        <source>Wert Ein/Aus verwenden</source>
        <translation>Use on/off values</translation>
    </message>
</context>
<context>
    <name>CZT_Logic_Control_Bit_Zuweisung_1_N</name>
    <message>
        <source>Anzahl Ausgänge</source>
        <translation>Number of outputs</translation>
    </message>
    <message>
        <source>Ausgang %1</source>
        <translation>Output %1</translation>
    </message>
    <message>
        <source>Ausgänge immer aktualisieren</source>
        <translation>Always update outputs</translation>
    </message>
    <message>
        <source>Nur Schreibbefehle</source>
        <translation>Write commands only</translation>
    </message>
</context>
<context>
    <name>CZT_Logic_Control_Bit_Eingangswahlschalter</name>
    <message>
        <source>Anzahl Eingänge</source>
        <translation>Number of inputs</translation>
    </message>
    <message>
        <source>Ausgang Wert</source>
        <translation>Output value</translation>
    </message>
    <message>
        <source>Nummer Eingang</source>
        <translation>Input number</translation>
    </message>
</context>
<context>
    <name>CZT_Logic_Control_Bit_HandAuto</name>
    <message>
        <source>0: Automatik</source>
        <translation>0: Automatic</translation>
    </message>
    <message>
        <source>1: Handbetrieb ein</source>
        <translation>1: Manual on</translation>
    </message>
    <message>
        <source>2: Handbetrieb aus</source>
        <translation>2: Manual off</translation>
    </message>
    <message>
        <source>Ausgang Wert</source>
        <translation>Output value</translation>
    </message>
    <message>
        <source>Betriebsart</source>
        <translation>Operating mode</translation>
    </message>
</context>
<context>
    <name>CZT_Logic_Control_Bit_SetReset</name>
    <message>
        <source>Ausgang Wert</source>
        <translation>Output value</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Reset</translation>
    </message>
    <message>
        <source>Set</source>
        <translation>Set</translation>
    </message>
    <message>
        <source>Set/Reset</source>
        <translation>Set/Reset</translation>
    </message>
    <message>
        <source>Typ</source>
        <translation>Type</translation>
    </message>
</context>
<context>
    <name>CZT_Logic_Control_Bit_Ausgangswahlschalter</name>
    <message>
        <source>Anzahl Ausgänge</source>
        <translation>Number of outputs</translation>
    </message>
    <message>
        <source>Nummer Ausgang</source>
        <translation>Output number</translation>
    </message>
    <message>
        <source>Offset</source>
        <translation>Offset</translation>
    </message>
    <message>
        <source>Typ</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>Verzögerung</source>
        <translation>Delay</translation>
    </message>
    <message>
        <source>Wert Ausgang</source>
        <translation>Output value</translation>
    </message>
</context>
<context>
    <name>CZT_Logic_Control_Bit_Pack</name>
    <message>
        <source>Ausgang Wert</source>
        <translation>Output value</translation>
    </message>
    <message>
        <source>Typ</source>
        <translation>Type</translation>
    </message>
</context>
<context>
    <name>CZT_Logic_Control_Bit_UnPack</name>
    <message>
        <source>Typ</source>
        <translation>Type</translation>
    </message>
</context>
<context>
    <name>CZT_Logic_Control_Bit_Init</name>
    <message>
        <source>Ausgang</source>
        <translation>Output</translation>
    </message>
    <message>
        <source>Verzögerung in s</source>
        <translation>Delay in s</translation>
    </message>
    <message>
        <source>Wert</source>
        <translation>Value</translation>
    </message>
</context>
<context>
    <name>CZT_Logic_Control_Bit_Tor</name>
    <message>
        <source>Bei Freigabe Ausgang setzen</source>
        <translation>Set output on enable</translation>
    </message>
</context>
<context>
    <name>CZT_Logic_Control_Bit_Trennwand</name>
    <message>
        <source>(1=Zu)</source>
        <translation>(1=closed)</translation>
    </message>
    <message>
        <source>Anzahl Trennwände</source>
        <translation>Number of partition walls</translation>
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
        <source>Filter in s</source>
        <translation>Filter in s</translation>
    </message>
    <message>
        <source>Trennwand</source>
        <translation>Partition wall</translation>
    </message>
</context>
<context>
    <name>CZT_Logic_Control_Bit_Stufe</name>
    <message>
        <source>Anzahl Ausgänge</source>
        <translation>Number of outputs</translation>
    </message>
    <message>
        <source>Offset</source>
        <translation>Offset</translation>
    </message>
    <message>
        <source>Typ</source>
        <translation>Type</translation>
    </message>
</context>
</TS>
