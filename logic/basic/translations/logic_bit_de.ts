<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE" sourcelanguage="de_DE">
<context>
    <name>CZT_Logic_Control_Bit_And</name>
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
        <source>Wert bei Aus</source>
        <translation>Wert bei Aus</translation>
    </message>
    <message>
        <source>Wert bei Ein</source>
        <translation>Wert bei Ein</translation>
    </message>
</context>
<context>
    <name>CZT_Logic_Control_Bit_Or</name>
    <message>
        <source>Anzahl Eingänge</source>
        <translation>Anzahl Eingänge</translation>
    </message>
    <message>
        <source>Eingang</source>
        <translation>Eingang</translation>
    </message>
    <message>
        <source>Wert bei Aus</source>
        <translation>Wert bei Aus</translation>
    </message>
    <message>
        <source>Wert bei Ein</source>
        <translation>Wert bei Ein</translation>
    </message>
</context>
<context>
    <name>CZT_Logic_Control_Bit_XOr</name>
    <message>
        <source>Anzahl Eingänge</source>
        <translation>Anzahl Eingänge</translation>
    </message>
    <message>
        <source>Eingang</source>
        <translation>Eingang</translation>
    </message>
</context>
<context>
    <name>CZT_Logic_Control_Bit_Inv</name>
    <message>
        <source>Anzahl Ein-Ausgänge</source>
        <translation>Anzahl Ein-Ausgänge</translation>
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
    <name>CZT_Logic_Control_Bit_Zuweisung_1_1</name>
    <message>
        <source>Anzahl Ein-Ausgänge</source>
        <translation>Anzahl Ein-Ausgänge</translation>
    </message>
    <message>
        <source>Ausgang</source>
        <translation>Ausgang</translation>
    </message>
    <message>
        <source>Ausgänge immer aktualisieren</source>
        <translation>Ausgänge immer aktualisieren</translation>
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
        <source>Wert Aus</source>
        <translation>Wert Aus</translation>
    </message>
    <message>
        <source>Wert Ein</source>
        <translation>Wert Ein</translation>
    </message>
    <message>
        <source>Wert Ein/Aus verwenden</source>
        <translation>Wert Ein/Aus verwenden</translation>
    </message>
</context>
<context>
    <name>CZT_Logic_Control_Bit_Zuweisung_1_N</name>
    <message>
        <source>Anzahl Ausgänge</source>
        <translation>Anzahl Ausgänge</translation>
    </message>
    <message>
        <source>Ausgang %1</source>
        <translation>Ausgang %1</translation>
    </message>
    <message>
        <source>Ausgänge immer aktualisieren</source>
        <translation>Ausgänge immer aktualisieren</translation>
    </message>
    <message>
        <source>Nur Schreibbefehle</source>
        <translation>Nur Schreibbefehle</translation>
    </message>
</context>
<context>
    <name>CZT_Logic_Control_Bit_Eingangswahlschalter</name>
    <message>
        <source>Anzahl Eingänge</source>
        <translation>Anzahl Eingänge</translation>
    </message>
    <message>
        <source>Ausgang Wert</source>
        <translation>Ausgang Wert</translation>
    </message>
    <message>
        <source>Nummer Eingang</source>
        <translation>Nummer Eingang</translation>
    </message>
</context>
<context>
    <name>CZT_Logic_Control_Bit_HandAuto</name>
    <message>
        <source>0: Automatik</source>
        <translation>0: Automatik</translation>
    </message>
    <message>
        <source>1: Handbetrieb ein</source>
        <translation>1: Handbetrieb ein</translation>
    </message>
    <message>
        <source>2: Handbetrieb aus</source>
        <translation>2: Handbetrieb aus</translation>
    </message>
    <message>
        <source>Ausgang Wert</source>
        <translation>Ausgang Wert</translation>
    </message>
    <message>
        <source>Betriebsart</source>
        <translation>Betriebsart</translation>
    </message>
</context>
<context>
    <name>CZT_Logic_Control_Bit_SetReset</name>
    <message>
        <source>Ausgang Wert</source>
        <translation>Ausgang Wert</translation>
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
        <translation>Typ</translation>
    </message>
</context>
<context>
    <name>CZT_Logic_Control_Bit_Ausgangswahlschalter</name>
    <message>
        <source>Anzahl Ausgänge</source>
        <translation>Anzahl Ausgänge</translation>
    </message>
    <message>
        <source>Nummer Ausgang</source>
        <translation>Nummer Ausgang</translation>
    </message>
    <message>
        <source>Offset</source>
        <translation>Offset</translation>
    </message>
    <message>
        <source>Typ</source>
        <translation>Typ</translation>
    </message>
    <message>
        <source>Verzögerung</source>
        <translation>Verzögerung</translation>
    </message>
    <message>
        <source>Wert Ausgang</source>
        <translation>Wert Ausgang</translation>
    </message>
</context>
<context>
    <name>CZT_Logic_Control_Bit_Pack</name>
    <message>
        <source>Ausgang Wert</source>
        <translation>Ausgang Wert</translation>
    </message>
    <message>
        <source>Typ</source>
        <translation>Typ</translation>
    </message>
</context>
<context>
    <name>CZT_Logic_Control_Bit_UnPack</name>
    <message>
        <source>Typ</source>
        <translation>Typ</translation>
    </message>
</context>
<context>
    <name>CZT_Logic_Control_Bit_Init</name>
    <message>
        <source>Ausgang</source>
        <translation>Ausgang</translation>
    </message>
    <message>
        <source>Verzögerung in s</source>
        <translation>Verzögerung in s</translation>
    </message>
    <message>
        <source>Wert</source>
        <translation>Wert</translation>
    </message>
</context>
<context>
    <name>CZT_Logic_Control_Bit_Tor</name>
    <message>
        <source>Bei Freigabe Ausgang setzen</source>
        <translation>Bei Freigabe Ausgang setzen</translation>
    </message>
</context>
<context>
    <name>CZT_Logic_Control_Bit_Trennwand</name>
    <message>
        <source>(1=Zu)</source>
        <translation>(1=Zu)</translation>
    </message>
    <message>
        <source>Anzahl Trennwände</source>
        <translation>Anzahl Trennwände</translation>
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
        <source>Filter in s</source>
        <translation>Filter in s</translation>
    </message>
    <message>
        <source>Trennwand</source>
        <translation>Trennwand</translation>
    </message>
</context>
<context>
    <name>CZT_Logic_Control_Bit_Stufe</name>
    <message>
        <source>Anzahl Ausgänge</source>
        <translation>Anzahl Ausgänge</translation>
    </message>
    <message>
        <source>Offset</source>
        <translation>Offset</translation>
    </message>
    <message>
        <source>Typ</source>
        <translation>Typ</translation>
    </message>
</context>
</TS>
