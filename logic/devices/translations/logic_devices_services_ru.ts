<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU" sourcelanguage="de_DE">
<context>
    <name>CZT_Logic_Control_Tasterschnittstelle</name>
    <message>
        <source>Taster</source>
        <translation>Кнопка</translation>
    </message>
    <message>
        <source>Funktion 1</source>
        <translation>Функция 1</translation>
    </message>
    <message>
        <source>Funktion 2</source>
        <translation>Функция 2</translation>
    </message>
    <message>
        <source>Funktion</source>
        <translation>Функция</translation>
    </message>
    <message>
        <source>Zeit langer Tastendruck</source>
        <translation>Время долгого нажатия</translation>
    </message>
    <message>
        <source>Zeit Kontaktentprellung</source>
        <translation>Время подавления дребезга</translation>
    </message>
    <message>
        <source>EIN Wert kurzer Tastendruck (Licht/Szene)</source>
        <translation>Значение ВКЛ короткого нажатия (свет/сцена)</translation>
    </message>
    <message>
        <source>AUS Wert kurzer Tastendruck (Licht/Szene)</source>
        <translation>Значение ВЫКЛ короткого нажатия (свет/сцена)</translation>
    </message>
    <message>
        <source>EIN Wert langer Tastendruck (Licht/Szene)</source>
        <translation>Значение ВКЛ долгого нажатия (свет/сцена)</translation>
    </message>
    <message>
        <source>AUS Wert langer Tastendruck (Licht/Szene)</source>
        <translation>Значение ВЫКЛ долгого нажатия (свет/сцена)</translation>
    </message>
</context>
<context>
    <name>CZT_Logic_Control_Net_In</name>
    <message>
        <source>Freigabe</source>
        <translation>Разрешение</translation>
    </message>
    <message>
        <source>Puls</source>
        <translation>Импульс</translation>
    </message>
    <message>
        <source>Wert</source>
        <translation>Значение</translation>
    </message>
    <message>
        <source>Anzahl Threads</source>
        <translation>Число потоков</translation>
    </message>
    <message>
        <source>Protokoll</source>
        <translation>Протокол</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>Порт</translation>
    </message>
    <message>
        <source>Daten in</source>
        <translation>Данные вход</translation>
    </message>
    <message>
        <source>Daten out</source>
        <translation>Данные выход</translation>
    </message>
    <message>
        <source>Antwort Auswertung (Reg.Exp.)</source>
        <translation>Анализ ответа (рег. выр.)</translation>
    </message>
</context>
<context>
    <name>CZT_Logic_Control_Net_Out</name>
    <message>
        <source>Trigger</source>
        <translation>Триггер</translation>
    </message>
    <message>
        <source>Wert</source>
        <translation>Значение</translation>
    </message>
    <message>
        <source>Fehler</source>
        <translation>Ошибка</translation>
    </message>
    <message>
        <source>Anzahl Threads</source>
        <translation>Число потоков</translation>
    </message>
    <message>
        <source>Protokoll</source>
        <translation>Протокол</translation>
    </message>
    <message>
        <source>Host</source>
        <translation>Хост</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>Порт</translation>
    </message>
    <message>
        <source>Url</source>
        <translation>URL</translation>
    </message>
    <message>
        <source>Benutzer</source>
        <translation>Пользователь</translation>
    </message>
    <message>
        <source>Passwort</source>
        <translation>Пароль</translation>
    </message>
    <message>
        <source>Daten senden</source>
        <translation>Отправляемые данные</translation>
    </message>
    <message>
        <source>Daten als Hex String</source>
        <translation>Данные как hex-строка</translation>
    </message>
    <message>
        <source>Antwort Auswertung (Reg.Exp.)</source>
        <translation>Анализ ответа (рег. выр.)</translation>
    </message>
    <message>
        <source>Wiederholen</source>
        <translation>Повторить</translation>
    </message>
    <message>
        <source>Wartezeit</source>
        <translation>Время ожидания</translation>
    </message>
    <message>
        <source>Suche start</source>
        <translation>Начало поиска</translation>
    </message>
    <message>
        <source>Suche ende</source>
        <translation>Конец поиска</translation>
    </message>
    <message>
        <source>Suche Anzahl</source>
        <translation>Число результатов поиска</translation>
    </message>
    <message>
        <source>Diagnose Level</source>
        <translation>Уровень диагностики</translation>
    </message>
</context>
<context>
    <name>CZT_Logic_Control_Net_API</name>
    <message>
        <source>Freigabe</source>
        <translation>Разрешение</translation>
    </message>
    <message>
        <source>Anzahl Threads</source>
        <translation>Число потоков</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>Порт</translation>
    </message>
</context>
<context>
    <name>CZT_Logic_Control_Net_Wol</name>
    <message>
        <source>Trigger</source>
        <translation>Триггер</translation>
    </message>
    <message>
        <source>Fehler</source>
        <translation>Ошибка</translation>
    </message>
    <message>
        <source>Mac</source>
        <translation>MAC</translation>
    </message>
    <message>
        <source>Broadcast</source>
        <translation>Широковещательный адрес</translation>
    </message>
</context>
<context>
    <name>CZT_Logic_Control_Cmd</name>
    <message>
        <source>Trigger</source>
        <translation>Триггер</translation>
    </message>
    <message>
        <source>Anzahl Threads</source>
        <translation>Число потоков</translation>
    </message>
    <message>
        <source>Befehl</source>
        <translation>Команда</translation>
    </message>
</context>
<context>
    <name>CZT_Logic_Control_Mail</name>
    <message>
        <source>Trigger</source>
        <translation>Триггер</translation>
    </message>
    <message>
        <source>Anzahl</source>
        <translation>Количество</translation>
    </message>
    <message>
        <source>Fehler</source>
        <translation>Ошибка</translation>
    </message>
    <message>
        <source>Filterzeit</source>
        <translation>Время фильтра</translation>
    </message>
    <message>
        <source>Filter</source>
        <translation>Фильтр</translation>
    </message>
    <message>
        <source>Empfänger</source>
        <translation>Получатель</translation>
    </message>
    <message>
        <source>Betreff</source>
        <translation>Тема</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Текст</translation>
    </message>
    <message>
        <source>Anhang</source>
        <translation>Вложение</translation>
    </message>
    <message>
        <source>Anzahl Werte</source>
        <translation>Число значений</translation>
    </message>
</context>
<context>
    <name>CZT_Logic_Control_IP_Cam_Snapshot</name>
    <message>
        <source>Trigger</source>
        <translation>Триггер</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Сброс</translation>
    </message>
    <message>
        <source>Anzahl</source>
        <translation>Количество</translation>
    </message>
    <message>
        <source>Max. Anzahl</source>
        <translation>Макс. количество</translation>
    </message>
    <message>
        <source>Verzögerung</source>
        <translation>Задержка</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>E-mail</translation>
    </message>
    <message>
        <source>Betreff</source>
        <translation>Тема</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Текст</translation>
    </message>
    <message>
        <source>Dateierweiterung</source>
        <translation>Расширение файла</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>ID Kamera</source>
        <translation>ID камеры</translation>
    </message>
    <message>
        <source>Auswahl</source>
        <translation>Выбрать</translation>
    </message>
    <message>
        <source>Kamera</source>
        <translation>Камера</translation>
    </message>
    <message>
        <source>Adressen generieren</source>
        <translation>Создать адреса</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Старт</translation>
    </message>
</context>
<context>
    <name>CZT_Logic_Control_Open_Weather</name>
    <message>
        <source>Kommunikationsfehler</source>
        <translation>Ошибка связи</translation>
    </message>
    <message>
        <source>Temperatur °</source>
        <translation>Температура °</translation>
    </message>
    <message>
        <source>Luftfeuchtigkeit %</source>
        <translation>Влажность %</translation>
    </message>
    <message>
        <source>Luftdruck hPa</source>
        <translation>Давление гПа</translation>
    </message>
    <message>
        <source>Wind m/s</source>
        <translation>Ветер м/с</translation>
    </message>
    <message>
        <source>Wind km/h</source>
        <translation>Ветер км/ч</translation>
    </message>
    <message>
        <source>Bewölkung</source>
        <translation>Облачность</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>Längengrad</source>
        <translation>Долгота</translation>
    </message>
    <message>
        <source>Breitengrad</source>
        <translation>Широта</translation>
    </message>
    <message>
        <source>Typ ID</source>
        <translation>Тип ID</translation>
    </message>
    <message>
        <source>Vorhersage Tage</source>
        <translation>Дни прогноза</translation>
    </message>
    <message>
        <source>Adressen generieren</source>
        <translation>Создать адреса</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Старт</translation>
    </message>
</context>
</TS>
