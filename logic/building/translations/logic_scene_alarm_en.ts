<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_GB" sourcelanguage="de_DE">
<context>
    <name>CZT_Logic_Control_Hausstatus_Scene_Gruppe</name>
    <message>
        <source>Hausstatus Byte</source>
        <translation>House state byte</translation>
    </message>
    <message>
        <source>Szene gestartet</source>
        <translation>Scene started</translation>
    </message>
    <message>
        <source>Erste Szene</source>
        <translation>First scene</translation>
    </message>
    <message>
        <source>Szenen Anzahl</source>
        <translation>Scene count</translation>
    </message>
    <message>
        <source>Anzahl Szenen</source>
        <translation>Number of scenes</translation>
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
    <name>CZT_Logic_Control_Hausstatus_Scene_Einzel</name>
    <message>
        <source>Hausstatus Byte</source>
        <translation>House state byte</translation>
    </message>
    <message>
        <source>Szene gestartet</source>
        <translation>Scene started</translation>
    </message>
    <message>
        <source>Szene</source>
        <translation>Scene</translation>
    </message>
    <message>
        <source>Auswahl Szene</source>
        <translation>Select scene</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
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
    <name>CZT_Logic_Control_Hausstatus_AW_Sim</name>
    <message>
        <source>Hausstatus Byte</source>
        <translation>House state byte</translation>
    </message>
    <message>
        <source>Betriebsart</source>
        <translation>Operating mode</translation>
    </message>
    <message>
        <source>Anzahl Ausgänge</source>
        <translation>Number of outputs</translation>
    </message>
    <message>
        <source>Diagnose Level</source>
        <translation>Diagnosis level</translation>
    </message>
    <message>
        <source>Betriebsart(0=Aus,1=Play,2=Rec,3=Tst)</source>
        <translation>Operating mode(0=Off,1=Play,2=Rec,3=Tst)</translation>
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
    <name>CZT_Logic_Control_Alarm_Melder</name>
    <message>
        <source>Melder Typ</source>
        <translation>Detector type</translation>
    </message>
    <message>
        <source>Melder Überwachung</source>
        <translation>Detector supervision</translation>
    </message>
    <message>
        <source>Melder Zyklisch lesen</source>
        <translation>Read detector cyclically</translation>
    </message>
    <message>
        <source>Sabotage Typ</source>
        <translation>Tamper type</translation>
    </message>
    <message>
        <source>Sabotage Überwachung</source>
        <translation>Tamper supervision</translation>
    </message>
    <message>
        <source>Sabotage Zyklisch lesen</source>
        <translation>Read tamper cyclically</translation>
    </message>
    <message>
        <source>Immer bereit</source>
        <translation>Always ready</translation>
    </message>
    <message>
        <source>Melder</source>
        <translation>Detector</translation>
    </message>
    <message>
        <source>Sabotage</source>
        <translation>Tamper</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>Bereit</source>
        <translation>Ready</translation>
    </message>
    <message>
        <source>Bereit scharfschalten</source>
        <translation>Ready to arm</translation>
    </message>
    <message>
        <source>1 = Bereit</source>
        <translation>1 = ready</translation>
    </message>
    <message>
        <source>0 = Bereit</source>
        <translation>0 = ready</translation>
    </message>
    <message>
        <source>Adressen generieren</source>
        <translation>Generate addresses</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>Alarm Melder</source>
        <translation>Alarm detectors</translation>
    </message>
</context>
<context>
    <name>CZT_Logic_Control_Alarm_Bereich</name>
    <message>
        <source>Anzahl Melder</source>
        <translation>Number of detectors</translation>
    </message>
    <message>
        <source>Typ</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>Innen</source>
        <translation>Indoor</translation>
    </message>
    <message>
        <source>Außen</source>
        <translation>Outdoor</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>Bereit</source>
        <translation>Ready</translation>
    </message>
    <message>
        <source>Bereit scharfschalten</source>
        <translation>Ready to arm</translation>
    </message>
    <message>
        <source>Sabotage</source>
        <translation>Tamper</translation>
    </message>
    <message>
        <source>Adressen generieren</source>
        <translation>Generate addresses</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>Alarm Bereich</source>
        <translation>Alarm zones</translation>
    </message>
</context>
<context>
    <name>CZT_Logic_Control_Alarm_Zentrale_Einfach</name>
    <message>
        <source>Scharf/Unscharf</source>
        <translation>Arm/disarm</translation>
    </message>
    <message>
        <source>Rückstellen</source>
        <translation>Reset</translation>
    </message>
    <message>
        <source>Bereit</source>
        <translation>Ready</translation>
    </message>
    <message>
        <source>Scharf Vorwarnung</source>
        <translation>Arming pre-warning</translation>
    </message>
    <message>
        <source>Scharf Zeit</source>
        <translation>Arming time</translation>
    </message>
    <message>
        <source>Scharf</source>
        <translation>Armed</translation>
    </message>
    <message>
        <source>Alarm Vorwarnung</source>
        <translation>Alarm pre-warning</translation>
    </message>
    <message>
        <source>Alarm Zeit</source>
        <translation>Alarm time</translation>
    </message>
    <message>
        <source>Alarm</source>
        <translation>Alarm</translation>
    </message>
    <message>
        <source>Anzahl Bereiche</source>
        <translation>Number of zones</translation>
    </message>
    <message>
        <source>Verzögerung scharf</source>
        <translation>Arming delay</translation>
    </message>
    <message>
        <source>Verzögerung Alarm</source>
        <translation>Alarm delay</translation>
    </message>
    <message>
        <source>Rückstellen immer erlauben</source>
        <translation>Always allow reset</translation>
    </message>
    <message>
        <source>Mit Unscharf Rückstellen</source>
        <translation>Reset on disarming</translation>
    </message>
    <message>
        <source>Alarm Vorwarnung Zeit</source>
        <translation>Alarm pre-warning time</translation>
    </message>
    <message>
        <source>Adressen generieren</source>
        <translation>Generate addresses</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>Alarm Zentrale</source>
        <translation>Alarm panel</translation>
    </message>
</context>
<context>
    <name>CZT_Logic_Control_Alarm_Zentrale_Innen_Aussen</name>
    <message>
        <source>Außenbereich S/US</source>
        <translation>Outdoor zones A/D</translation>
    </message>
    <message>
        <source>Außen+Innenbereich S/US</source>
        <translation>Outdoor+indoor zones A/D</translation>
    </message>
    <message>
        <source>Rückstellen</source>
        <translation>Reset</translation>
    </message>
    <message>
        <source>Außen+Innen bereit</source>
        <translation>Outdoor+indoor ready</translation>
    </message>
    <message>
        <source>Außen+Innen scharf Vorwarnung</source>
        <translation>Outdoor+indoor arming pre-warning</translation>
    </message>
    <message>
        <source>Außen+Innen scharf Zeit</source>
        <translation>Outdoor+indoor arming time</translation>
    </message>
    <message>
        <source>Außen+Innen scharf</source>
        <translation>Outdoor+indoor armed</translation>
    </message>
    <message>
        <source>Außen bereit</source>
        <translation>Outdoor ready</translation>
    </message>
    <message>
        <source>Außen scharf Vorwarnung</source>
        <translation>Outdoor arming pre-warning</translation>
    </message>
    <message>
        <source>Außen scharf Zeit</source>
        <translation>Outdoor arming time</translation>
    </message>
    <message>
        <source>Außen scharf</source>
        <translation>Outdoor armed</translation>
    </message>
    <message>
        <source>Alarm Vorwarnung</source>
        <translation>Alarm pre-warning</translation>
    </message>
    <message>
        <source>Alarm Zeit</source>
        <translation>Alarm time</translation>
    </message>
    <message>
        <source>Alarm</source>
        <translation>Alarm</translation>
    </message>
    <message>
        <source>Anzahl Bereiche</source>
        <translation>Number of zones</translation>
    </message>
    <message>
        <source>Verzögerung scharf innen</source>
        <translation>Arming delay indoor</translation>
    </message>
    <message>
        <source>Verzögerung scharf außen</source>
        <translation>Arming delay outdoor</translation>
    </message>
    <message>
        <source>Verzögerung Alarm</source>
        <translation>Alarm delay</translation>
    </message>
    <message>
        <source>Rückstellen immer erlauben</source>
        <translation>Always allow reset</translation>
    </message>
    <message>
        <source>Mit Unscharf Rückstellen</source>
        <translation>Reset on disarming</translation>
    </message>
    <message>
        <source>Außen scharf/unscharf</source>
        <translation>Outdoor arm/disarm</translation>
    </message>
    <message>
        <source>Innen scharf/unscharf</source>
        <translation>Indoor arm/disarm</translation>
    </message>
    <message>
        <source>Alarm Vorwarnung Zeit</source>
        <translation>Alarm pre-warning time</translation>
    </message>
    <message>
        <source>Adressen generieren</source>
        <translation>Generate addresses</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>Alarm Zentrale</source>
        <translation>Alarm panel</translation>
    </message>
</context>
</TS>
