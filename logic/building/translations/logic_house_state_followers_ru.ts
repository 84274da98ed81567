<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU" sourcelanguage="de_DE">
<context>
    <name>CZT_Logic_Control_Hausstatus_HMLO</name>
    <message>
        <source>Adressen generieren</source>
        <translation>Создать адреса</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Пуск</translation>
    </message>
    <message>
        <source>Hausstatus Byte</source>
        <translation>Байт состояния дома</translation>
    </message>
    <message>
        <source>High KZ</source>
        <translation>High кратко</translation>
    </message>
    <message>
        <source>High LZ</source>
        <translation>High долго</translation>
    </message>
    <message>
        <source>High LED</source>
        <translation>High LED</translation>
    </message>
    <message>
        <source>Middle KZ</source>
        <translation>Middle кратко</translation>
    </message>
    <message>
        <source>Middle LZ</source>
        <translation>Middle долго</translation>
    </message>
    <message>
        <source>Middle LED</source>
        <translation>Middle LED</translation>
    </message>
    <message>
        <source>Low KZ</source>
        <translation>Low кратко</translation>
    </message>
    <message>
        <source>Low LZ</source>
        <translation>Low долго</translation>
    </message>
    <message>
        <source>Low LED</source>
        <translation>Low LED</translation>
    </message>
    <message>
        <source>Off KZ</source>
        <translation>Off кратко</translation>
    </message>
    <message>
        <source>Off LZ</source>
        <translation>Off долго</translation>
    </message>
    <message>
        <source>Off LED</source>
        <translation>Off LED</translation>
    </message>
    <message>
        <source>Gruppe Dimmen +/-</source>
        <translation>Группа диммирование +/-</translation>
    </message>
    <message>
        <source>Szene laden Byte</source>
        <translation>Загрузить сцену байт</translation>
    </message>
    <message>
        <source>Szene laden Bit</source>
        <translation>Загрузить сцену бит</translation>
    </message>
    <message>
        <source>Anzahl Ausgänge</source>
        <translation>Количество выходов</translation>
    </message>
    <message>
        <source>Ausgang</source>
        <translation>Выход</translation>
    </message>
</context>
<context>
    <name>CZT_Logic_Control_Hausstatus_BWM</name>
    <message>
        <source>Adressen generieren</source>
        <translation>Создать адреса</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Пуск</translation>
    </message>
    <message>
        <source>Hausstatus Byte</source>
        <translation>Байт состояния дома</translation>
    </message>
    <message>
        <source>Freigabe</source>
        <translation>Разрешение</translation>
    </message>
    <message>
        <source>Bewegungsmelder</source>
        <translation>Датчик движения</translation>
    </message>
    <message>
        <source>Helligkeit</source>
        <translation>Яркость</translation>
    </message>
    <message>
        <source>Taster</source>
        <translation>Кнопка</translation>
    </message>
    <message>
        <source>Beleuchtung Bit</source>
        <translation>Освещение бит</translation>
    </message>
    <message>
        <source>Beleuchtung Wert</source>
        <translation>Освещение значение</translation>
    </message>
    <message>
        <source>Restzeit</source>
        <translation>Оставшееся время</translation>
    </message>
    <message>
        <source>Info Freigabe Helligkeit</source>
        <translation>Инфо разрешение по яркости</translation>
    </message>
    <message>
        <source>Info Freigabe Uhr</source>
        <translation>Инфо разрешение по часам</translation>
    </message>
    <message>
        <source>Immer auswerten</source>
        <translation>Оценивать всегда</translation>
    </message>
    <message>
        <source>Nur wenn inaktiv</source>
        <translation>Только если неактивно</translation>
    </message>
</context>
<context>
    <name>CZT_Logic_Control_Hausstatus_Raumregler</name>
    <message>
        <source>Adressen generieren</source>
        <translation>Создать адреса</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Пуск</translation>
    </message>
    <message>
        <source>Hausstatus Byte</source>
        <translation>Байт состояния дома</translation>
    </message>
    <message>
        <source>Soll Komfort*</source>
        <translation>Уставка комфорт*</translation>
    </message>
    <message>
        <source>Heizen/Kühlen(1=Heizen)</source>
        <translation>Нагрев/охлаждение (1=нагрев)</translation>
    </message>
    <message>
        <source>Fensterkontakt (1=Offen)</source>
        <translation>Оконный контакт (1=открыто)</translation>
    </message>
    <message>
        <source>Raumtemperatur*</source>
        <translation>Температура помещения*</translation>
    </message>
    <message>
        <source>Ventil Heizen</source>
        <translation>Клапан нагрева</translation>
    </message>
    <message>
        <source>Ventil Kühlen</source>
        <translation>Клапан охлаждения</translation>
    </message>
    <message>
        <source>Ventil Heizen+Kühlen</source>
        <translation>Клапан нагрева+охлаждения</translation>
    </message>
    <message>
        <source>Extern Regler Betriebsart</source>
        <translation>Внешний регулятор режим</translation>
    </message>
    <message>
        <source>Extern Regler Sollwert</source>
        <translation>Внешний регулятор уставка</translation>
    </message>
    <message>
        <source>Info Status</source>
        <translation>Инфо состояние</translation>
    </message>
    <message>
        <source>Typ Logik</source>
        <translation>Тип логики</translation>
    </message>
    <message>
        <source>Typ Regelung</source>
        <translation>Тип регулирования</translation>
    </message>
    <message>
        <source>Regelzeit</source>
        <translation>Время регулирования</translation>
    </message>
    <message>
        <source>P: Verstärkung</source>
        <translation>P: усиление</translation>
    </message>
    <message>
        <source>Hysterese</source>
        <translation>Гистерезис</translation>
    </message>
    <message>
        <source>Fensterkontakt Invertieren (1=geschlossen)</source>
        <translation>Инвертировать оконный контакт (1=закрыто)</translation>
    </message>
    <message>
        <source>Fensterkontakt Verzögerung</source>
        <translation>Задержка оконного контакта</translation>
    </message>
    <message>
        <source>Reserve</source>
        <translation>Резерв</translation>
    </message>
    <message>
        <source>Extern Regler zyklisch senden</source>
        <translation>Внешний регулятор циклическая отправка</translation>
    </message>
    <message>
        <source>Frostschutztemperatur</source>
        <translation>Температура защиты от замерзания</translation>
    </message>
    <message>
        <source>Betriebsart</source>
        <translation>Режим работы</translation>
    </message>
    <message>
        <source>Regelung intern</source>
        <translation>Внутреннее регулирование</translation>
    </message>
    <message>
        <source>Regelung extern</source>
        <translation>Внешнее регулирование</translation>
    </message>
    <message>
        <source>0: Automatik</source>
        <translation>0: Автоматика</translation>
    </message>
    <message>
        <source>1: Komfort</source>
        <translation>1: Комфорт</translation>
    </message>
    <message>
        <source>2: Standby</source>
        <translation>2: Ожидание</translation>
    </message>
    <message>
        <source>3: Nacht</source>
        <translation>3: Ночь</translation>
    </message>
    <message>
        <source>4: Frost</source>
        <translation>4: Защита от замерзания</translation>
    </message>
    <message>
        <source>Stetig (0-100%) PI</source>
        <translation>Непрерывное (0-100%) ПИ</translation>
    </message>
    <message>
        <source>Zweipunkt</source>
        <translation>Двухпозиционное</translation>
    </message>
    <message>
        <source>Ventil Kuehlen</source>
        <translation>Клапан охлаждения</translation>
    </message>
    <message>
        <source>Ventil Heizen+Kuehlen</source>
        <translation>Клапан нагрева+охлаждения</translation>
    </message>
</context>
<context>
    <name>CZT_Logic_Control_Hausstatus_WS_Sicherheit</name>
    <message>
        <source>Adressen generieren</source>
        <translation>Создать адреса</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Пуск</translation>
    </message>
    <message>
        <source>Hausstatus Byte</source>
        <translation>Байт состояния дома</translation>
    </message>
    <message>
        <source>Temperatur</source>
        <translation>Температура</translation>
    </message>
    <message>
        <source>Helligkeit</source>
        <translation>Яркость</translation>
    </message>
    <message>
        <source>Wind</source>
        <translation>Ветер</translation>
    </message>
    <message>
        <source>Regen</source>
        <translation>Дождь</translation>
    </message>
    <message>
        <source>Sicherheit aktiv</source>
        <translation>Защита активна</translation>
    </message>
    <message>
        <source>Windalarm aktiv</source>
        <translation>Тревога ветра активна</translation>
    </message>
    <message>
        <source>Windalarm Zeit</source>
        <translation>Время тревоги ветра</translation>
    </message>
    <message>
        <source>Regenalarm aktiv</source>
        <translation>Тревога дождя активна</translation>
    </message>
    <message>
        <source>Regenalarm Zeit</source>
        <translation>Время тревоги дождя</translation>
    </message>
</context>
<context>
    <name>CZT_Logic_Control_Hausstatus_WS_Anzeige</name>
    <message>
        <source>Adressen generieren</source>
        <translation>Создать адреса</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Пуск</translation>
    </message>
    <message>
        <source>Hausstatus Byte</source>
        <translation>Байт состояния дома</translation>
    </message>
    <message>
        <source>Temperatur</source>
        <translation>Температура</translation>
    </message>
    <message>
        <source>Helligkeit</source>
        <translation>Яркость</translation>
    </message>
    <message>
        <source>Wind</source>
        <translation>Ветер</translation>
    </message>
    <message>
        <source>Regen</source>
        <translation>Дождь</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Состояние</translation>
    </message>
</context>
<context>
    <name>CZT_Logic_Control_Hausstatus_Dimmer</name>
    <message>
        <source>Adressen generieren</source>
        <translation>Создать адреса</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Пуск</translation>
    </message>
    <message>
        <source>Hausstatus Byte</source>
        <translation>Байт состояния дома</translation>
    </message>
    <message>
        <source>Schalten</source>
        <translation>Переключение</translation>
    </message>
    <message>
        <source>Wert</source>
        <translation>Значение</translation>
    </message>
    <message>
        <source>RM Schalten</source>
        <translation>ОС переключения</translation>
    </message>
    <message>
        <source>RM Wert</source>
        <translation>ОС значения</translation>
    </message>
</context>
<context>
    <name>CZT_Logic_Control_Hausstatus_Rollo</name>
    <message>
        <source>Adressen generieren</source>
        <translation>Создать адреса</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Пуск</translation>
    </message>
    <message>
        <source>Hausstatus Byte</source>
        <translation>Байт состояния дома</translation>
    </message>
    <message>
        <source>Langzeit</source>
        <translation>Долговременно</translation>
    </message>
    <message>
        <source>Kurzzeit</source>
        <translation>Кратковременно</translation>
    </message>
    <message>
        <source>Höhe Wert</source>
        <translation>Высота значение</translation>
    </message>
    <message>
        <source>Lamelle Wert</source>
        <translation>Ламели значение</translation>
    </message>
    <message>
        <source>Höhe Wert RM</source>
        <translation>Высота значение ОС</translation>
    </message>
    <message>
        <source>Lamelle Wert RM</source>
        <translation>Ламели значение ОС</translation>
    </message>
</context>
<context>
    <name>CZT_Logic_Control_Hausstatus_Beschattung</name>
    <message>
        <source>Adressen generieren</source>
        <translation>Создать адреса</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Пуск</translation>
    </message>
    <message>
        <source>Hausstatus Byte</source>
        <translation>Байт состояния дома</translation>
    </message>
    <message>
        <source>Freigabe</source>
        <translation>Разрешение</translation>
    </message>
    <message>
        <source>Hausstatus Byte*</source>
        <translation>Байт состояния дома*</translation>
    </message>
    <message>
        <source>Helligkeit</source>
        <translation>Яркость</translation>
    </message>
    <message>
        <source>Windsicherheit</source>
        <translation>Защита от ветра</translation>
    </message>
    <message>
        <source>Azimut*</source>
        <translation>Азимут*</translation>
    </message>
    <message>
        <source>Elevation*</source>
        <translation>Высота солнца*</translation>
    </message>
    <message>
        <source>Raum Sollwert</source>
        <translation>Уставка помещения</translation>
    </message>
    <message>
        <source>Raum Istwert</source>
        <translation>Фактическое значение помещения</translation>
    </message>
    <message>
        <source>Manuell LZ</source>
        <translation>Вручную долго</translation>
    </message>
    <message>
        <source>Manuell KZ</source>
        <translation>Вручную кратко</translation>
    </message>
    <message>
        <source>Manuell reset</source>
        <translation>Сброс ручного режима</translation>
    </message>
    <message>
        <source>Regen</source>
        <translation>Дождь</translation>
    </message>
    <message>
        <source>Manuell Restzeit</source>
        <translation>Вручную оставшееся время</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Состояние</translation>
    </message>
    <message>
        <source>Anzahl Gruppen</source>
        <translation>Количество групп</translation>
    </message>
    <message>
        <source>Bei Sicherheit Wind ein</source>
        <translation>При защите от ветра</translation>
    </message>
    <message>
        <source>Bei Sicherheit Wind aus</source>
        <translation>При снятии защиты от ветра</translation>
    </message>
    <message>
        <source>Bei Regen ein</source>
        <translation>При начале дождя</translation>
    </message>
    <message>
        <source>Bei Regen aus</source>
        <translation>При окончании дождя</translation>
    </message>
    <message>
        <source>Bei Freigabe/inaktiv aus</source>
        <translation>При снятии разрешения/неактивности</translation>
    </message>
    <message>
        <source>Keine Aktion</source>
        <translation>Нет действия</translation>
    </message>
    <message>
        <source>Nach oben fahren</source>
        <translation>Поднять</translation>
    </message>
    <message>
        <source>Auf Position fahren</source>
        <translation>В положение</translation>
    </message>
    <message>
        <source>Nach unten fahren</source>
        <translation>Опустить</translation>
    </message>
    <message>
        <source>Auf Position aus fahren</source>
        <translation>В положение «выкл.»</translation>
    </message>
    <message>
        <source>Azimut</source>
        <translation>Азимут</translation>
    </message>
    <message>
        <source>Elevation</source>
        <translation>Высота солнца</translation>
    </message>
</context>
<context>
    <name>CZT_Logic_Control_Hausstatus_RGBW</name>
    <message>
        <source>Adressen generieren</source>
        <translation>Создать адреса</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Пуск</translation>
    </message>
    <message>
        <source>Hausstatus Byte</source>
        <translation>Байт состояния дома</translation>
    </message>
    <message>
        <source>Rot</source>
        <translation>Красный</translation>
    </message>
    <message>
        <source>Grün</source>
        <translation>Зелёный</translation>
    </message>
    <message>
        <source>Blau</source>
        <translation>Синий</translation>
    </message>
    <message>
        <source>Weiß</source>
        <translation>Белый</translation>
    </message>
    <message>
        <source>Orange</source>
        <translation>Оранжевый</translation>
    </message>
    <message>
        <source>Amber</source>
        <translation>Янтарный</translation>
    </message>
</context>
<context>
    <name>CZT_Logic_Control_Hausstatus_RGBW_SEQU</name>
    <message>
        <source>Adressen generieren</source>
        <translation>Создать адреса</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Пуск</translation>
    </message>
    <message>
        <source>Hausstatus Byte</source>
        <translation>Байт состояния дома</translation>
    </message>
    <message>
        <source>Sequenz start</source>
        <translation>Запуск последовательности</translation>
    </message>
    <message>
        <source>Rot</source>
        <translation>Красный</translation>
    </message>
    <message>
        <source>Grün</source>
        <translation>Зелёный</translation>
    </message>
    <message>
        <source>Blau</source>
        <translation>Синий</translation>
    </message>
    <message>
        <source>Weiß</source>
        <translation>Белый</translation>
    </message>
    <message>
        <source>Orange</source>
        <translation>Оранжевый</translation>
    </message>
    <message>
        <source>Sequ. Restzeit</source>
        <translation>Остаток посл.</translation>
    </message>
    <message>
        <source>Sequ. Nummer</source>
        <translation>Номер посл.</translation>
    </message>
    <message>
        <source>Telegrammbegrenzung</source>
        <translation>Ограничение телеграмм</translation>
    </message>
    <message>
        <source>Sequenz Start</source>
        <translation>Запуск последовательности</translation>
    </message>
    <message>
        <source>Amber</source>
        <translation>Янтарный</translation>
    </message>
</context>
</TS>
