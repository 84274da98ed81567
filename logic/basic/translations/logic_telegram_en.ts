<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_GB" sourcelanguage="de_DE">
<context>
    <name>CZT_Logic_Control_Bit_Tgm_In</name>
    <message>
        <source>Adresse Telegramm</source>
        <translation>Telegram address</translation>
    </message>
    <message>
        <source>Ausgang</source>
        <translation>Output</translation>
    </message>
    <message>
        <source>Impulszeit</source>
        <translation>Pulse time</translation>
    </message>
    <message>
        <source>Nur Schreibbefehle</source>
        <translation>Write commands only</translation>
    </message>
    <message>
        <source>Nur Wert ein senden</source>
        <translation>Send on value only</translation>
    </message>
    <message>
        <source>Typ</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>Wert aus</source>
        <translation>Off value</translation>
    </message>
    <message>
        <source>Wert ein</source>
        <translation>On value</translation>
    </message>
    <message>
        <source>Wert ein/aus verwenden</source>
        <translation>Use on/off values</translation>
    </message>
</context>
<context>
    <name>CZT_Logic_Control_Bit_Tgm_Out</name>
    <message>
        <source>Nur Wert Ein senden</source>
        <translation>Send On value only</translation>
    </message>
    <message>
        <source>Typ</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>Wert Aus</source>
        <translation>Off value</translation>
    </message>
    <message>
        <source>Wert Ein</source>
        <translation>On value</translation>
    </message>
    <message>
        <source>Wert Ein/Aus verwenden</source>
        <translation>Use On/Off values</translation>
    </message>
</context>
<context>
    <name>CZT_Logic_Control_Bit_Scene_Start_Trigger</name>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Ausgang Wert</source>
        <translation>Output value</translation>
    </message>
    <message>
        <source>Auswahl Szene</source>
        <translation>Select scene</translation>
    </message>
    <message>
        <source>Szene</source>
        <translation>Scene</translation>
    </message>
    <message>
        <source>Typ</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>Wert</source>
        <translation>Value</translation>
    </message>
</context>
<context>
    <name>CZT_Logic_Control_Bit_Scene_Start</name>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Auswahl Szene</source>
        <translation>Select scene</translation>
    </message>
    <message>
        <source>Fallende Flanke</source>
        <translation>Falling edge</translation>
    </message>
    <message>
        <source>Flankenwechsel</source>
        <translation>Edge change</translation>
    </message>
    <message>
        <source>Freigabe</source>
        <translation>Enable</translation>
    </message>
    <message>
        <source>Steigende Flanke</source>
        <translation>Rising edge</translation>
    </message>
    <message>
        <source>Szene</source>
        <translation>Scene</translation>
    </message>
    <message>
        <source>Telegramm</source>
        <translation>Telegram</translation>
    </message>
    <message>
        <source>Telegramm 0</source>
        <translation>Telegram 0</translation>
    </message>
    <message>
        <source>Telegramm 1</source>
        <translation>Telegram 1</translation>
    </message>
    <message>
        <source>Typ</source>
        <translation>Type</translation>
    </message>
</context>
<context>
    <name>CZT_Logic_Control_Bit_Scene</name>
    <message>
        <source>Anzahl Ausgänge</source>
        <translation>Number of outputs</translation>
    </message>
    <message>
        <source>Ausgang %1</source>
        <translation>Output %1</translation>
    </message>
    <message>
        <source>Fallende Flanke</source>
        <translation>Falling edge</translation>
    </message>
    <message>
        <source>Flankenwechsel</source>
        <translation>Edge change</translation>
    </message>
    <message>
        <source>Steigende Flanke</source>
        <translation>Rising edge</translation>
    </message>
    <message>
        <source>Telegramm</source>
        <translation>Telegram</translation>
    </message>
    <message>
        <source>Telegramm 0</source>
        <translation>Telegram 0</translation>
    </message>
    <message>
        <source>Telegramm 1</source>
        <translation>Telegram 1</translation>
    </message>
    <message>
        <source>Trigger</source>
        <translation>Trigger</translation>
    </message>
    <message>
        <source>Wartezeit</source>
        <translation>Waiting time</translation>
    </message>
</context>
<context>
    <name>CZT_Logic_Control_Const</name>
    <message>
        <source> </source>
        <translation> </translation>
    </message>
    <message>
        <source>Konstanter Wert</source>
        <translation>Constant value</translation>
    </message>
    <message>
        <source>Minimum Breite Anzeige</source>
        <translation>Minimum display width</translation>
    </message>
    <message>
        <source>Wert</source>
        <translation>Value</translation>
    </message>
</context>
<context>
    <name>CZT_Logic_Control_Label</name>
    <message>
        <source>Anzeigeformat</source>
        <translation>Display format</translation>
    </message>
    <message>
        <source>Minimum Breite Anzeige</source>
        <translation>Minimum display width</translation>
    </message>
    <message>
        <source>Wert</source>
        <translation>Value</translation>
    </message>
</context>
<context>
    <name>CZT_Logic_Control_Comment</name>
    <message>
        <source>Minimum Breite</source>
        <translation>Minimum width</translation>
    </message>
</context>
</TS>
